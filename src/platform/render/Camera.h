// An orthographic camera: what part of the world the screen shows. Screen coordinates are pixels
// with the origin at the bottom left; viewport coordinates run from 0 to 1.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Camera final : public Component {
public:
    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor{0.1f, 0.12f, 0.16f, 1};
    int depth = 0;  // cameras draw in increasing depth

    // The camera tagged "MainCamera" (or the first camera) of the running game, or null.
    static Camera* Main(Engine& engine);
    ~Camera() override;

    float HalfWidth() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

private:
    void Awake() override;
    void OnDestroy() override;
    Vector2 ScreenSize() const;

    // Every camera that exists, in the order they were made: Main is asked for every frame by
    // input and drawing, so it must not walk the whole scene.
    static inline std::vector<Camera*> s_cameras;
};
