#include "platform/input/WorldPointerRaycaster.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace {
// The middle of a collider's shape in world units.
Vector2 ShapeCentre(const Collider2D& collider) {
    if (const std::optional<Circle2D> circle = collider.WorldCircle()) return circle->centre;
    const Bounds2D box = collider.WorldBounds();
    return (box.min + box.max) * 0.5f;
}
}  // namespace

// Touch areas grown to a finger's width overlap where their shapes do not: among colliders at the
// same depth the one whose shape's middle is nearest the point takes it, so a tap between two
// goes to the one it was aimed at. At the same distance the one that entered the world last lies
// on top.
void WorldPointerRaycaster::Raycast(Vector2 screen, std::vector<PointerHit>& out) {
    const Camera* camera = Camera::Main(_engine);
    if (!camera) return;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screen));
    const Vector2 point = world.XY();
    std::vector<Collider2D*> found = _engine.Physics().OverlapPointAll(point, layerMask);
    std::reverse(found.begin(), found.end());
    std::stable_sort(found.begin(), found.end(), [point](const Collider2D* a, const Collider2D* b) {
        const float za = a->GetTransform().Position().z, zb = b->GetTransform().Position().z;
        if (za != zb) return za < zb;
        return (ShapeCentre(*a) - point).SqrMagnitude() < (ShapeCentre(*b) - point).SqrMagnitude();
    });
    for (Collider2D* c : found)
        out.push_back(
            {Ref<SceneObject>(c->GetObject()), {world.x, world.y, c->GetTransform().Position().z}});
}
