// Where a UI element goes in its parent, as the scene-builder code writes it: a preset
// (stretch, centre, an edge) with a size and an offset in reference pixels.
#pragma once

#include "platform/core/Math.h"

class RectTransform;

struct UiAnchors {
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;  // anchoredPosition
    Vector2 size;      // sizeDelta

    // Fills the parent, `inset` pixels in from each edge.
    static UiAnchors Stretch(float inset = 0);
    // A fixed size centred on a point of the parent (0..1), moved by `offset`.
    static UiAnchors At(Vector2 anchor, Vector2 size, Vector2 offset = {});
    static UiAnchors Center(Vector2 size, Vector2 offset = {}) {
        return At({0.5f, 0.5f}, size, offset);
    }
    // A band along an edge, as tall (top/bottom) or as wide (left/right) as `thickness`.
    static UiAnchors Top(float thickness, float offset = 0);
    static UiAnchors Bottom(float thickness, float offset = 0);
    static UiAnchors Left(float thickness, float offset = 0);
    static UiAnchors Right(float thickness, float offset = 0);

    void ApplyTo(RectTransform& rect) const;
};
