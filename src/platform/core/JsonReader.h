// Reads JSON that comes from outside the game: the stores and their records, the command line,
// the assets. Text nested deeper than MaxDepth is refused as malformed, like any other damage, so
// that no later walk over the value (a copy, a comparison, a write) can run out of stack on it.
#pragma once

#include <concepts>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Whole numbers of outside data. JSON has only one kind of number, so a fraction, a number past
// the type's range, or NaN would reach a plain conversion and be converted undefined; these read
// a number only when it is whole (3 or 3.0) and within T's range. T is one of the fundamental
// integer types from int up (int32_t, uint32_t, int64_t, size_t, ...).
template <std::integral T>
std::optional<T> TryWhole(const nlohmann::json& value);
// The value as a whole number from `low` to `high` (T's range unless narrower); throws
// nlohmann::json::type_error when it is no number and out_of_range when it is not whole or
// outside the range, each message naming `key` and the range.
template <std::integral T>
T Whole(const nlohmann::json& value, std::string_view key, T low = std::numeric_limits<T>::min(),
        T high = std::numeric_limits<T>::max());
// The member `key` of an object as a whole number, thrown at like Whole (out_of_range when the
// member is missing).
template <std::integral T>
T WholeAt(const nlohmann::json& object, const std::string& key,
          T low = std::numeric_limits<T>::min(), T high = std::numeric_limits<T>::max());
// The member `key` as a whole number of T, or `fallback` when there is no such member.
template <std::integral T>
T WholeOr(const nlohmann::json& object, const std::string& key, T fallback);
// The member `key`, an array, as whole numbers of T, thrown at like Whole ("key[2]").
template <std::integral T>
std::vector<T> WholeList(const nlohmann::json& object, const std::string& key);
}  // namespace JsonReader
