// Reads JSON that comes from outside the game: the stores and their records, the command line,
// the assets. Text nested deeper than MaxDepth is refused as malformed, like any other damage, so
// that no later walk over the value (a copy, a comparison, a write) can run out of stack on it.
#pragma once

#include <iosfwd>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace JsonReader {
// Far deeper than anything the game writes or ships, far shallower than what overflows a stack.
inline constexpr int MaxDepth = 100;

// Whether the text opens more than MaxDepth levels (brackets inside strings do not count).
bool TooDeep(std::string_view text);
// The value of the text; throws nlohmann::json::exception when it is not JSON (a parse_error, or
// an out_of_range for a number no double holds) or too deep (a parse_error).
nlohmann::json Parse(std::string_view text);
nlohmann::json Parse(std::istream& in);
// The value of the text, or a discarded value (is_discarded()) when it is not JSON or too deep.
nlohmann::json TryParse(std::string_view text);
}  // namespace JsonReader
