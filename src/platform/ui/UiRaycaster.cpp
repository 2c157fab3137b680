/*
 * Runs the shared tree walk for a screen point and gathers the nodes that have an enabled raycast
 * target there. Raycast answers for one canvas; Topmost asks the canvases from the last drawn to
 * the first and stops at the first one with a hit.
 */
#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace {
bool CatchesRays(const SceneObject& object) {
    for (const Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled() && graphic->raycastTarget) return true;
    return false;
}
}  // namespace

void UiRaycaster::Raycast(Canvas& canvas, Vector2 screenPoint, std::vector<PointerHit>& out) {
    std::vector<PointerHit> hits;
    UiTree::Walk(canvas, [&](const UiNode& node) {
        if (!node.group.blocksRaycasts || !CatchesRays(*node.object)) return;
        // The clip is tested as well, or the part of an element cut away by a mask would still
        // take the pointer.
        if (!node.screenRect.Contains(screenPoint) || !node.clip.Contains(screenPoint)) return;
        hits.push_back({node.object, Vector3{screenPoint.x, screenPoint.y, 0}});
    });
    // The walk goes back to front; the caller wants the topmost first.
    out.insert(out.end(), hits.rbegin(), hits.rend());
}

SceneObject* UiRaycaster::Topmost(Engine& engine, Vector2 screenPoint) {
    const std::vector<Canvas*> canvases = UiTree::CanvasesInDrawOrder(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<PointerHit> hits;
        Raycast(**it, screenPoint, hits);
        if (!hits.empty()) return hits.front().object.Get();
    }
    return nullptr;
}
