// Base of the components that place their active children: they set each child's anchors to the
// group's top-left corner and its position (and, if asked, size). Laid out every frame before the
// UI is drawn or hit-tested, and whenever Rebuild is called.
#pragma once

#include <vector>

#include "platform/core/Math.h"

#include "platform/core/Component.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

class RectTransform;

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grow or shrink the group's own rectangle to hold its children (a scroll view's content).
    bool fitContent = false;

    virtual void Rebuild() = 0;

protected:
    // Every frame before drawing, so game code reads this frame's positions in later frames.
    void LateUpdate() override { Rebuild(); }
    // The children that take part: active, with a RectTransform.
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& Own() const;
    // Puts a child's top-left corner at `topLeft` (pixels from the group's top-left, y down).
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
    // The size inside the padding.
    Vector2 InnerSize() const;
    // Where a block of this size starts inside the padding under childAlignment (y down).
    Vector2 AlignedStart(Vector2 blockSize) const;
    // With fitContent, resizes the group along the chosen axes to hold a block of this size
    // (padding added), keeping its top-left corner where it is.
    void FitTo(Vector2 blockSize, bool fitWidth, bool fitHeight);
};
