// The keys the game reads: debug keys, text editing, arrows and the console's backquote.
// The front end maps its own key codes onto these; scripts name them ("F1", "A", "Return").
#pragma once

#include <cstdint>
#include <string_view>

// clang-format off
enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Backspace, Tab, Space, BackQuote, Delete, Home, End,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash,
    Count
};
// clang-format on

// "F1", "A", "Alpha5", "Return", ...; KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);
