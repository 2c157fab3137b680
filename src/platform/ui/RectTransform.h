// The rectangle of a UI element, placed in its parent's rectangle (or the canvas) by anchors:
// anchorMin/anchorMax pick a box in the parent (0..1 of its size), sizeDelta is how much bigger
// than that box the element is, anchoredPosition moves its pivot from the anchors' reference
// point. The object's transform scale scales the element around its pivot, children included.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Shorthands that set the anchors and offsets together.
    void Stretch(float inset = 0);  // fill the parent, `inset` pixels from each edge
    void SetSize(Vector2 size);     // fixed size on point anchors (sizeDelta = size)

    // Unscaled size of the element in its own units.
    Vector2 Size() const;
    // The rectangle in canvas reference pixels (scales of the object and its parents applied).
    Rect CanvasRect() const;
    // The rectangle in screen pixels.
    Rect ScreenRect() const;
    // The product of the transform scales from the canvas down to this element.
    Vector2 CumulativeScale() const;

    // The parent's rectangle in the parent's own units: its RectTransform, else the canvas.
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // Where an element lies in canvas pixels, and how many canvas pixels one of its units is.
    struct Placement {
        Rect rect;
        Vector2 scale{1, 1};
    };
    // Placed inside a parent at `parent` whose own (unscaled) size is `parentSize`: lets a walk
    // down the hierarchy place every element from its parent in one step.
    Placement PlaceIn(const Placement& parent, Vector2 parentSize) const;
    Vector2 SizeIn(Vector2 parentSize) const;
    Placement Place() const;
};
