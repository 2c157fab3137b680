#include "platform/input/WorldPointerRaycaster.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

// Among colliders at the same depth the one that entered the world last lies on top.
void WorldPointerRaycaster::Raycast(Vector2 screen, std::vector<PointerHit>& out) {
    const Camera* camera = Camera::Main(_engine);
    if (!camera) return;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screen));
    std::vector<Collider2D*> found = _engine.Physics().OverlapPointAll(world.XY(), layerMask);
    std::reverse(found.begin(), found.end());
    std::stable_sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    for (Collider2D* c : found)
        out.push_back(
            {Ref<SceneObject>(c->GetObject()), {world.x, world.y, c->GetTransform().Position().z}});
}
