// The coordinates scripts and support use: the 1080x1920 reference frame with its origin at the
// top left, as a person reads a screenshot. Converts them to the engine's screen pixels (origin
// at the bottom left) at the current screen size.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Screen.h"

class ReferenceFrame {
public:
    static constexpr float c_width = 1080;
    static constexpr float c_height = 1920;

    static Vector2 ToScreen(Vector2 reference, const Screen& screen);
    static Vector2 FromScreen(Vector2 screenPixel, const Screen& screen);
};
