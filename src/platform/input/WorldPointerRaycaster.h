// Finds the world colliders under a screen point, through the main camera: the nearest to the
// camera (lowest z) first.
#pragma once

#include <cstdint>

#include "platform/input/IPointerRaycaster.h"

class Engine;

class WorldPointerRaycaster final : public IPointerRaycaster {
public:
    explicit WorldPointerRaycaster(Engine& engine) : _engine(engine) {}

    uint32_t layerMask = 0xffffffffu;  // the physics layers the pointer can reach

    void Raycast(Vector2 screen, std::vector<PointerHit>& out) override;

private:
    Engine& _engine;
};
