#include "battle/NodeHitTest.h"

#include "battle/Node.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"

namespace {
constexpr float c_maxDistance = 900;
}  // namespace

NodeHit NodeHitTest::At(Engine& engine, Vector2 worldPoint, uint32_t layerMask) {
    // A zero direction asks for a collider that contains the point.
    const RaycastHit2D hit =
        engine.Physics().Raycast(worldPoint, Vector2{}, c_maxDistance, layerMask);
    if (!hit) return {};
    SceneObject* object = hit.Object();
    return {true, object ? object->GetComponent<Node>() : nullptr};
}
