/*
 * Measures the children, adds them up into one block, fits the group's width to it and places them
 * from left to right. The height is never fitted, so the inner height read at the start stays
 * valid.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

void HorizontalLayoutGroup::Rebuild() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const float innerHeight = InnerSize().y;
    std::vector<Vector2> sizes;
    Vector2 block;
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        if (controlChildHeight) size.y = innerHeight;
        sizes.push_back(size);
        block = {block.x + size.x, std::max(block.y, size.y)};
    }
    // The check for no children matters: size() is unsigned, and 0 - 1 would wrap to a huge
    // number.
    if (!children.empty()) block.x += spacing * float(children.size() - 1);
    FitTo(block, true, false);
    const Vector2 start = AlignedStart(block);
    const float alignDown = 1 - TextAnchorPoint::Y(childAlignment);
    float x = start.x;
    for (size_t i = 0; i < children.size(); ++i) {
        // Each child is aligned by its own height: 40 high in an inner height of 100 with
        // alignDown 0.5 starts 30 below the padding.
        const float y = padding.top + (innerHeight - sizes[i].y) * alignDown;
        Place(*children[i], {x, y}, sizes[i]);
        x += sizes[i].x + spacing;
    }
}
