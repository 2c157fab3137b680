// The result of a physics query: the collider hit, where and how far along the ray; reads
// empty (false) when nothing was hit or the collider has been destroyed since.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Collider2D;
class SceneObject;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    float distance = 0;

    explicit operator bool() const { return bool(collider); }
    // The object of the collider hit, or null.
    SceneObject* Object() const;
};
