/*
 * Translates between keys and their names through one table in which a name's position is the
 * key's numeric value. A new key therefore has to be added at the same place in the enum and the
 * table.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace {
// clang-format off
constexpr std::array<std::string_view, size_t(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Return", "Backspace", "Tab", "Space", "BackQuote", "Delete", "Home", "End",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Minus", "Equals", "Comma", "Period", "Slash",
};
// clang-format on
static_assert(kNames.back() == "Slash", "one name per key");
}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    // The match is exact, case included; the search skips entry 0 because None is also the answer
    // for an unknown name.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return KeyCode(i);
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    const size_t i = size_t(key);
    // Values from Count upwards have no entry and read as "None".
    return i < kNames.size() ? kNames[i] : kNames[0];
}
