/*
 * Sets the halo's alpha from the pointer's distance while the button is held and clears it on
 * release. It starts hidden.
 */
#include "battle/MouseCircle.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float c_reach = 0.25f;
constexpr float c_alphaPerDistance = 2;
}  // namespace

void MouseCircle::Start() {
    SetAlpha(0);
}

void MouseCircle::Update() {
    const Input& input = GetInput();
    if (input.GetMouseButton(0)) {
        const Camera* camera = _camera.Get(GetEngine());
        if (!camera) return;
        const Vector2 pointer = camera->ScreenToWorldPoint(input.MousePosition()).XY();
        const float d = Vector2::Distance(GetTransform().Position().XY(), pointer);
        // At distance 0 the alpha is 2 * 0.25 = 0.5, at 0.15 it is 0.2, and from 0.25 on it is 0.
        SetAlpha(c_alphaPerDistance * std::clamp(c_reach - d, 0.f, c_reach));
    }
    if (input.GetMouseButtonUp(0)) SetAlpha(0);
}

void MouseCircle::SetAlpha(float alpha) {
    if (!sprite) return;
    // Replaces the whole colour, so a tint set on the sprite is lost.
    sprite->color = {1, 1, 1, alpha};
}
