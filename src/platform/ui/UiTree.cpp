/*
 * Passes inherited state down the object tree and hands visitors a finished UiNode for each active
 * object. Visit copies the parent's node, fills in the object's own placement and group effect,
 * calls the visitor and then goes on to the children. Layout groups are rebuilt on the way, so a
 * walk can change the scene as well as read it.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace {

// Alphas multiply and each flag needs both sides: 0.5 inside 0.5 gives 0.25. A group that ignores
// its parents starts again from the default effect, and a disabled one passes the outer effect on.
CanvasGroup::Effect Combined(CanvasGroup::Effect outer, const CanvasGroup* group) {
    if (!group || !group->Enabled()) return outer;
    if (group->ignoreParentGroups) outer = {};
    return {outer.alpha * group->alpha, outer.interactable && group->interactable,
            outer.blocksRaycasts && group->blocksRaycasts};
}

// The parts of an object the walk needs.
struct UiParts {
    RectTransform* rect = nullptr;
    LayoutGroup* layout = nullptr;
    const CanvasGroup* group = nullptr;
    bool masks = false;
};

// With several layout groups the last enabled one counts. The canvas group's enabled flag is left
// for Combined to check.
UiParts PartsOf(const SceneObject& object) {
    UiParts parts;
    parts.rect = object.GetLastComponent<RectTransform>();
    object.ForEachComponent<LayoutGroup>([&parts](LayoutGroup* layout) {
        if (layout->Enabled()) parts.layout = layout;
    });
    parts.group = object.GetLastComponent<CanvasGroup>();
    object.ForEachComponent<RectMask>(
        [&parts](const RectMask* mask) { parts.masks = parts.masks || mask->Enabled(); });
    return parts;
}

struct Walker {
    Canvas& canvas;
    const UiTree::Visitor& visit;

    void Visit(SceneObject& object, const UiNode& parent) {
        // Returning before the loop below leaves out the whole subtree.
        if (!object.ActiveSelf() || object.IsDestroying()) return;
        const UiParts parts = PartsOf(object);
        // Comes before the sizes are read: Rebuild places the children and may fit this object's
        // own rectangle to them.
        if (parts.layout) parts.layout->Rebuild();
        // Starting from a copy lets an object without a RectTransform pass its parent's placement
        // and size on to its children.
        UiNode node = parent;
        node.object = &object;
        node.rect = parts.rect;
        // The canvas object itself covers the canvas, whatever its anchors say.
        if (parts.rect && &object != &canvas.GetObject()) {
            node.placement = parts.rect->PlaceIn(parent.placement, parent.size);
            node.size = parts.rect->SizeIn(parent.size);
        }
        node.screenRect = canvas.ToScreen(node.placement.rect);
        node.group = Combined(parent.group, parts.group);
        visit(node);
        // Done after the visit, so a mask cuts its children but not its own graphics.
        if (parts.masks) node.clip = node.clip.Intersect(node.screenRect);
        // By index up to the count at the start: a visitor may add children (a list filled
        // while it is drawn), which are appended and wait for the next walk.
        const size_t count = object.Children().size();
        for (size_t i = 0; i < count; ++i) Visit(*object.Children()[i], node);
    }
};

}  // namespace

std::vector<Canvas*> UiTree::CanvasesInDrawOrder(Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : engine.GetScene().FindObjectsOfType<Canvas>()) {
        const SceneObject* parent = canvas->GetObject().Parent();
        // A canvas inside another is drawn as part of the outer one.
        if (!parent || !Canvas::Of(*parent)) roots.push_back(canvas);
    }
    // A stable sort keeps canvases of equal sorting order in the order they were found.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiTree::Walk(Engine& engine, const Visitor& visit) {
    for (Canvas* canvas : CanvasesInDrawOrder(engine)) Walk(*canvas, visit);
}

void UiTree::Walk(Canvas& canvas, const Visitor& visit) {
    if (!canvas.IsActiveAndEnabled()) return;
    const Screen& screen = canvas.GetEngine().GetScreen();
    const Rect whole{0, 0, float(screen.width), float(screen.height)};
    const Rect area = canvas.CanvasRect();
    UiNode outer{nullptr, nullptr, &canvas, whole, {area, {1, 1}}, area.Size(), whole, {}};
    // The walk starts at the canvas object, so the effect of groups above it has to be fetched
    // here.
    if (const SceneObject* parent = canvas.GetObject().Parent())
        outer.group = CanvasGroup::On(*parent);
    Walker{canvas, visit}.Visit(canvas.GetObject(), outer);
}
