#include "worldmap/MinTouchArea.h"

#include <algorithm>

#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"

float MinTouchArea::RadiusAt(float radius, float minPixels, float cameraSize) {
    // The camera's size is half the frame's height in world units.
    const float worldPerPixel = 2 * cameraSize / c_referenceHeight;
    return std::max(radius, minPixels / 2 * worldPerPixel);
}

void MinTouchArea::Awake() {
    if (!mainCamera) mainCamera = Camera::Main(GetEngine());
    Apply();
}

// After every move of the frame, so the next frame's taps meet the circle the screen shows.
void MinTouchArea::LateUpdate() {
    Apply();
}

void MinTouchArea::Apply() {
    auto* circle = GetComponent<CircleCollider2D>();
    if (!circle || !mainCamera) return;
    circle->radius = RadiusAt(Radius, MinPixels, mainCamera->orthographicSize);
}
