/*
 * Holds the geometry shared by the layout groups: which children take part, where their block
 * starts and how each one is placed. Offsets are measured from the group's top-left corner with y
 * down, and Place turns them into y-up positions. A Rebuild must call FitTo before AlignedStart,
 * since the first may change the size that the second reads.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (SceneObject* child : GetObject().Children())
        if (child->ActiveSelf() && !child->IsDestroying())
            if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    return out;
}

RectTransform& LayoutGroup::Own() const {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return GetObject().AddComponent<RectTransform>();
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The position is that of the pivot, not the corner: topLeft (10, 20), size 100x40 and pivot
    // (0.5, 0.5) give (60, -40).
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x,
                              -(topLeft.y + (1 - child.pivot.y) * size.y)};
}

Vector2 LayoutGroup::InnerSize() const {
    const Vector2 size = Own().Size();
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vector2 LayoutGroup::AlignedStart(Vector2 blockSize) const {
    // Negative when the block is larger than the inner area; a centred block then sticks out
    // equally on both sides.
    const Vector2 free = InnerSize() - blockSize;
    return {padding.left + free.x * TextAnchorPoint::X(childAlignment),
            padding.top + free.y * (1 - TextAnchorPoint::Y(childAlignment))};
}

void LayoutGroup::FitTo(Vector2 blockSize, bool fitWidth, bool fitHeight) {
    if (!fitContent) return;
    RectTransform& own = Own();
    const Vector2 want{blockSize.x + padding.left + padding.right,
                       blockSize.y + padding.top + padding.bottom};
    // Negative when the group has to shrink.
    const Vector2 grow = want - own.Size();
    if (fitWidth) {
        own.sizeDelta.x += grow.x;
        // A size change spreads around the pivot: with pivot x 0.5, growing by 100 moves the left
        // edge 50 to the left, and this shift brings it back.
        own.anchoredPosition.x += grow.x * own.pivot.x;
    }
    if (fitHeight) {
        own.sizeDelta.y += grow.y;
        // The same for the top edge: y points up, so growth above the pivot is undone by moving
        // down.
        own.anchoredPosition.y -= grow.y * (1 - own.pivot.y);
    }
}
