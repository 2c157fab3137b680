// Keeps a map object's tappable circle at least a finger wide on the screen: up close its
// collider has the designed radius, and once the camera is far enough out that this circle would
// be less than `MinPixels` across in the 1080x1920 frame, the circle grows with the camera's size.
// The picture keeps its own size.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;

class MinTouchArea final : public Component {
public:
    // The height of the reference frame the least width is counted in.
    static constexpr float c_referenceHeight = 1920;

    // Set in the scene.
    float Radius = 0.14f;    // the designed radius, world units
    float MinPixels = 88;    // the least width of the circle in the reference frame
    Ref<Camera> mainCamera;  // the main camera when not set

    // The radius that keeps a circle of `radius` at least `minPixels` wide at `cameraSize`.
    static float RadiusAt(float radius, float minPixels, float cameraSize);

private:
    void Awake() override;
    void LateUpdate() override;
    void Apply();
};
