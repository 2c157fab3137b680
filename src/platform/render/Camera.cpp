/*
 * Converts points between screen, viewport and world space, and finds the main camera from a list
 * that cameras join on waking and leave on destruction. Screen conversions go through viewport
 * space, so the projection itself lives in one pair of functions.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

#include <algorithm>

Camera* Camera::Main(Engine& engine) {
    Camera* first = nullptr;
    for (Camera* camera : s_cameras) {
        // The list is shared by all engines in the process, so cameras of another one are skipped.
        if (&camera->GetEngine() != &engine || !camera->IsActiveAndEnabled()) continue;
        if (camera->GetObject().Tag() == "MainCamera") return camera;
        // Remembered as the fallback while the search for a tagged camera goes on.
        if (!first) first = camera;
    }
    return first;
}

void Camera::Awake() {
    s_cameras.push_back(this);
}

void Camera::OnDestroy() {
    std::erase(s_cameras, this);
}

Camera::~Camera() {
    std::erase(s_cameras, this);
}

Vector2 Camera::ScreenSize() const {
    const Screen& screen = GetEngine().GetScreen();
    return {float(screen.width), float(screen.height)};
}

float Camera::HalfWidth() const {
    return orthographicSize * GetEngine().GetScreen().Aspect();
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 centre = GetTransform().Position();
    // Maps 0..1 to -1..1 around the centre: with a half width of 8, a viewport x of 0.75 lies 4
    // units right of it. The z is a distance from the camera, not a world depth.
    return {centre.x + (viewport.x * 2 - 1) * HalfWidth(),
            centre.y + (viewport.y * 2 - 1) * orthographicSize, centre.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 centre = GetTransform().Position();
    // The exact inverse of ViewportToWorldPoint: 4 units right with a half width of 8 gives 0.75
    // again. A change to one must be matched in the other.
    return {(world.x - centre.x) / HalfWidth() * 0.5f + 0.5f,
            (world.y - centre.y) / orthographicSize * 0.5f + 0.5f, world.z - centre.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Vector2 size = ScreenSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Vector2 size = ScreenSize();
    return {v.x * size.x, v.y * size.y, v.z};
}
