// The scene's main camera for the battle's per-frame input: looked up once and again only when
// it is gone or switched off, since the look-up walks every component of the scene, and a battle
// has hundreds of units.
#pragma once

#include "platform/core/Ref.h"

class Camera;
class Engine;

class CachedMainCamera {
public:
    Camera* Get(Engine& engine);

private:
    Ref<Camera> _camera;
};
