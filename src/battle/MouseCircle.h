// The halo around the finger: it shows while the finger is down close to it and fades with the
// distance, gone beyond 0.25 world units.
#pragma once

#include "battle/CachedMainCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SpriteRenderer;

class MouseCircle final : public Component {
public:
    Ref<SpriteRenderer> sprite;  // set in the scene

    void Start() override;
    void Update() override;

private:
    void SetAlpha(float alpha);

    CachedMainCamera _camera;
};
