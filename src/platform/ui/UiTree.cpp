#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace {

CanvasGroup::Effect Combined(CanvasGroup::Effect outer, const SceneObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) return outer;
    if (group->ignoreParentGroups) outer = {};
    return {outer.alpha * group->alpha, outer.interactable && group->interactable,
            outer.blocksRaycasts && group->blocksRaycasts};
}

void Visit(SceneObject& object, Canvas& canvas, Rect clip, CanvasGroup::Effect group,
           const UiTree::Visitor& visit) {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    if (auto* layout = object.GetComponent<LayoutGroup>(); layout && layout->Enabled())
        layout->Rebuild();
    RectTransform* rect = object.GetComponent<RectTransform>();
    const Rect screenRect = rect ? rect->ScreenRect() : canvas.ToScreen(canvas.CanvasRect());
    group = Combined(group, object);
    visit(UiNode{&object, rect, &canvas, screenRect, clip, group});
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
        clip = clip.Intersect(screenRect);
    // Copy: a visitor may add children (a list filled while it is drawn).
    const std::vector<SceneObject*> children = object.Children();
    for (SceneObject* child : children) Visit(*child, canvas, clip, group, visit);
}

}  // namespace

std::vector<Canvas*> UiTree::CanvasesInDrawOrder(Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : engine.GetScene().FindObjectsOfType<Canvas>()) {
        const SceneObject* parent = canvas->GetObject().Parent();
        // A canvas inside another is drawn as part of the outer one.
        if (!parent || !Canvas::Of(*parent)) roots.push_back(canvas);
    }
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
    CanvasGroup::Effect outer;
    if (const SceneObject* parent = canvas.GetObject().Parent()) outer = CanvasGroup::On(*parent);
    Visit(canvas.GetObject(), canvas, whole, outer, visit);
}
