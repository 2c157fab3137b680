#include "platform/core/JsonReader.h"

#include <istream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {
// The offset of the first bracket that opens a level deeper than MaxDepth, skipping strings.
std::optional<size_t> TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonReader::MaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}
}  // namespace

namespace JsonReader {
bool TooDeep(std::string_view text) {
    return TooDeepAt(text).has_value();
}

json Parse(std::string_view text) {
    if (const auto at = TooDeepAt(text))
        throw json::parse_error::create(
            101, *at + 1, "nested deeper than " + std::to_string(MaxDepth) + " levels", nullptr);
    return json::parse(text);
}

json Parse(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text);
}

json TryParse(std::string_view text) {
    if (TooDeep(text)) return json(json::value_t::discarded);
    return json::parse(text, nullptr, false);
}
}  // namespace JsonReader
