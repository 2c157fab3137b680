/*
 * Works in two passes: the first measures the children into a block, the widest width by the
 * summed heights, and the second places them down the column.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

void VerticalLayoutGroup::Rebuild() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const float innerWidth = InnerSize().x;
    std::vector<Vector2> sizes;
    Vector2 block;
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        if (controlChildWidth) size.x = innerWidth;
        sizes.push_back(size);
        block = {std::max(block.x, size.x), block.y + size.y};
    }
    // Gaps lie only between children: three of height 100 with spacing 10 make 320. Without the
    // check, size() - 1 would wrap around for an empty group.
    if (!children.empty()) block.y += spacing * float(children.size() - 1);
    FitTo(block, false, true);
    const Vector2 start = AlignedStart(block);
    const float alignX = TextAnchorPoint::X(childAlignment);
    float y = start.y;
    for (size_t i = 0; i < children.size(); ++i) {
        // Each child is aligned on its own: 100 wide in an inner width of 300, centred, it starts
        // 100 past the padding.
        const float x = padding.left + (innerWidth - sizes[i].x) * alignX;
        Place(*children[i], {x, y}, sizes[i]);
        y += sizes[i].y + spacing;
    }
}
