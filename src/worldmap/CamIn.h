// The opening zoom of a scene: the camera starts far out and its size follows a curve for a few
// seconds; then the component removes itself.
#pragma once

#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;

class CamIn final : public Component {
public:
    // Set in the scene.
    AnimationCurve animationCurve;  // over seconds; the size is its value times `size`
    Ref<Camera> cam;                // the main camera when not set
    float size = 1;
    float time = 3;        // seconds the zoom lasts
    float startSize = 10;  // the camera's size when the zoom starts

private:
    void Start() override;
    void Update() override;

    float t = 0;
};
