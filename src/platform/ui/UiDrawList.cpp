/*
 * Flattens the UI tree into paint items, one for each enabled graphic that shows, in the order of
 * the walk. The selectable tint and the group's alpha are folded into one colour. An item points
 * at its Image or Text, so the list is for use while those components exist.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

namespace {
Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}
}  // namespace

std::vector<UiDrawItem> UiDrawList::Collect(Engine& engine) {
    std::vector<UiDrawItem> items;
    UiTree::Walk(engine, [&items](const UiNode& node) {
        // Skips only this node's graphics. The walk still goes on to its children, which may reach
        // outside its rectangle.
        if (!node.screenRect.Overlaps(node.clip)) return;
        const float scale = node.canvas->ScaleFactor();
        for (const Graphic* graphic : node.object->GetComponents<Graphic>()) {
            if (!graphic->Enabled()) continue;
            const Color color = Faded(graphic->TintedColor(), node.group.alpha);
            if (color.a <= 0) continue;
            const auto* image = dynamic_cast<const Image*>(graphic);
            const auto* text = dynamic_cast<const Text*>(graphic);
            if (text && text->GetText().empty()) continue;
            items.push_back({image ? UiDrawItem::Kind::Image : UiDrawItem::Kind::Text, image, text,
                             node.screenRect, node.clip, color, scale});
        }
    });
    return items;
}
