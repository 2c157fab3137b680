/*
 * Parses JSON with a limit on nesting and reads whole numbers from it without silent rounding or
 * wrapping. The Parse and TryParse functions scan the raw text for depth before the library sees
 * it. The number readers build on each other: WholeAt, WholeOr and WholeList call Whole, which
 * adds bounds and error messages to TryWhole. Failures are thrown as the library's own exceptions,
 * so one handler can catch both kinds.
 */
#include "platform/core/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonReader::MaxDepth) return i;
        } else if (c == ']' || c == '}') {
            // Brackets are not matched by kind here; json::parse rejects unbalanced text.
            --depth;
        }
    }
    return std::nullopt;
}

// Whether a float is a whole number that T holds. The bounds are powers of two, exact as
// doubles, so the comparison itself rounds nothing.
template <std::integral T>
bool HoldsWhole(double d) {
    // For a 32-bit int the range is -2^31 up to but not including 2^31. The upper bound is
    // exclusive because the largest 64-bit values have no exact double.
    const double low =
        std::numeric_limits<T>::is_signed ? -std::ldexp(1.0, std::numeric_limits<T>::digits) : 0.0;
    const double pastHigh = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return std::isfinite(d) && std::trunc(d) == d && d >= low && d < pastHigh;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}
}  // namespace

namespace JsonReader {
bool TooDeep(std::string_view text) {
    return TooDeepAt(text).has_value();
}

json Parse(std::string_view text) {
    // The library counts error positions from 1, hence the added one.
    if (const auto at = TooDeepAt(text))
        throw json::parse_error::create(
            101, *at + 1, "nested deeper than " + std::to_string(MaxDepth) + " levels", nullptr);
    return json::parse(text);
}

json Parse(std::istream& in) {
    // The stream is read whole first because the depth scan needs the text before parsing starts.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text);
}

json TryParse(std::string_view text) {
    // Too deep gives the same discarded value as a syntax error, so callers test is_discarded()
    // once for both.
    if (TooDeep(text)) return json(json::value_t::discarded);
    return json::parse(text, nullptr, false);
}

template <std::integral T>
std::optional<T> TryWhole(const json& value) {
    // Must come before the integer test, which is also true for unsigned values: reading 2^63 as
    // int64_t would turn it negative.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        return std::in_range<T>(u) ? std::optional<T>(T(u)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const int64_t i = value.get<int64_t>();
        return std::in_range<T>(i) ? std::optional<T>(T(i)) : std::nullopt;
    }
    // 3.0 and 1e3 are accepted as 3 and 1000; 2.5 is not.
    if (value.is_number_float() && HoldsWhole<T>(value.get<double>()))
        return T(value.get<double>());
    return std::nullopt;
}

template <std::integral T>
T Whole(const json& value, std::string_view key, T low, T high) {
    // Something that is no number raises type_error, a number that does not fit raises
    // out_of_range. With bounds 0 to 10, "7" is the first kind, 2.5 and 11 the second, and 10.0
    // passes.
    if (!value.is_number())
        throw json::type_error::create(
            302, Quoted(key) + " must be a number, not " + value.type_name(), &value);
    const std::optional<T> whole = TryWhole<T>(value);
    if (whole && *whole >= low && *whole <= high) return *whole;
    throw json::out_of_range::create(406,
                                     Quoted(key) + " must be a whole number from " +
                                         std::to_string(low) + " to " + std::to_string(high) +
                                         ", not " + value.dump(),
                                     &value);
}

template <std::integral T>
T WholeAt(const json& object, const std::string& key, T low, T high) {
    return Whole<T>(object.at(key), key, low, high);
}

template <std::integral T>
T WholeOr(const json& object, const std::string& key, T fallback) {
    // The fallback stands in for an absent key, not a bad value: a key holding null still throws.
    // The fallback itself is not checked.
    const auto it = object.find(key);
    return it == object.end() ? fallback : Whole<T>(*it, key);
}

template <std::integral T>
std::vector<T> WholeList(const json& object, const std::string& key) {
    const json& list = object.at(key);
    if (!list.is_array())
        throw json::type_error::create(
            302, Quoted(key) + " must be an array, not " + list.type_name(), &list);
    std::vector<T> out;
    out.reserve(list.size());
    // The index goes into the name, so an error points at the element, as in "key[2]".
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(Whole<T>(list[i], key + "[" + std::to_string(i) + "]"));
    return out;
}

// Every integer type from int up, under each of its names on every platform.
#define BF_WHOLE_NUMBER_TYPE(T)                                   \
    template std::optional<T> TryWhole<T>(const json&);           \
    template T Whole<T>(const json&, std::string_view, T, T);     \
    template T WholeAt<T>(const json&, const std::string&, T, T); \
    template T WholeOr<T>(const json&, const std::string&, T);    \
    template std::vector<T> WholeList<T>(const json&, const std::string&);
// The templates are defined in this source file, so other files can link only against the types
// instantiated here. long and long long are listed separately because they are distinct types even
// when equally wide.
BF_WHOLE_NUMBER_TYPE(int)
BF_WHOLE_NUMBER_TYPE(unsigned)
BF_WHOLE_NUMBER_TYPE(long)
BF_WHOLE_NUMBER_TYPE(unsigned long)
BF_WHOLE_NUMBER_TYPE(long long)
BF_WHOLE_NUMBER_TYPE(unsigned long long)
#undef BF_WHOLE_NUMBER_TYPE
}  // namespace JsonReader
