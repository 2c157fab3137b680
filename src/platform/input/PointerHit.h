// One object under the pointer, as found by a pointer raycaster.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SceneObject;

struct PointerHit {
    Ref<SceneObject> object;
    Vector3 worldPosition;  // where the pointer meets the object
};
