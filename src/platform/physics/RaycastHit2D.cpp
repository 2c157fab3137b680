/*
 * Resolves a hit to its object, giving null once the collider is gone.
 */
#include "platform/physics/RaycastHit2D.h"

#include "platform/physics/Collider2D.h"

SceneObject* RaycastHit2D::Object() const {
    Collider2D* c = collider.Get();
    return c ? &c->GetObject() : nullptr;
}
