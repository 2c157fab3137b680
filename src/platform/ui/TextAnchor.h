// Where content sits inside a rectangle: texts in their box, children in a layout group.
#pragma once

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along x (left to right) and y (bottom to top) for an anchor.
struct TextAnchorPoint {
    static constexpr float X(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
    static constexpr float Y(TextAnchor a) { return 1.f - float(int(a) / 3) * 0.5f; }
};
