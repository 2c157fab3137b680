// Turns SDL's events into the engine's input: mouse moves and buttons (touch-made mouse events are
// skipped, the fingers come as touches), fingers, the wheel, keys and typed text. Positions go
// from window points to the engine's screen pixels (origin at the bottom left).
#pragma once

#include "platform/input/KeyCode.h"

class Input;
union SDL_Event;
struct SDL_Window;

class SdlInputFeeder {
public:
    SdlInputFeeder(Input& input, SDL_Window& window) : _input(input), _window(window) {}

    // Feeds one event; false when it is not an input event.
    bool Feed(const SDL_Event& event);

    static KeyCode MapKey(int sdlKeycode);
    // The engine pixel under a window point.
    void ToScreen(int windowX, int windowY, float& x, float& y) const;

private:
    Input& _input;
    SDL_Window& _window;
};
