/*
 * Parses numbers strictly: Whole does the reading for each type, and the public methods add their
 * own limits on top. Refused text gives an empty optional, with no word on the cause.
 */
#include "app/NumberText.h"

#include <charconv>
#include <cmath>

namespace {
template <typename T>
std::optional<T> Whole(std::string_view text) {
    // from_chars takes no leading '+'; people do type it.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end refuses "12x", and "1.5" as an integer; a value too large for T
    // comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}
}  // namespace

std::optional<int32_t> NumberText::Int(std::string_view text) {
    return Whole<int32_t>(text);
}

std::optional<int64_t> NumberText::Int64(std::string_view text) {
    return Whole<int64_t>(text);
}

std::optional<uint32_t> NumberText::UInt(std::string_view text) {
    if (!text.empty() && text.front() == '-') return {};
    return Whole<uint32_t>(text);
}

std::optional<double> NumberText::Double(std::string_view text) {
    const auto value = Whole<double>(text);
    // from_chars reads "inf" and "nan" as valid doubles.
    if (!value || !std::isfinite(*value)) return {};
    return value;
}

std::optional<double> NumberText::Seconds(std::string_view text) {
    const auto value = Double(text);
    if (!value || *value < 0 || *value > c_maxSeconds) return {};
    return value;
}

std::optional<int64_t> NumberText::Frames(std::string_view text) {
    const auto value = Int64(text);
    if (!value || *value < 0 || *value > c_maxFrames) return {};
    return value;
}

std::string NumberText::SecondsRange() {
    // The cast drops the decimals: to_string of the double would write 10000000.000000.
    return "(0 to " + std::to_string(int64_t(c_maxSeconds)) + ")";
}

std::string NumberText::FramesRange() {
    return "(0 to " + std::to_string(c_maxFrames) + ")";
}
