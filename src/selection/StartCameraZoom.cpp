/*
 * Flies the camera to a fraction's mainland, moving and zooming in step.
 */
#include "selection/StartCameraZoom.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "worldmap/model/Fraction.h"

void StartCameraZoom::ZoomToFraction(const Fraction& fraction) {
    Log::Info("Zooming to selected fraction " + fraction.Name());
    if (!_camera) return;
    // Stopping the old flight lets the new one start from wherever the camera is now, without both
    // moving it.
    StopRoutine(_flight);
    _flight = StartRoutine(Flight(fraction.GetMainlandPosition()));
}

Routine StartCameraZoom::Flight(Vector3 meanPosition) {
    Transform& transform = _camera->GetTransform();
    const Vector3 start = transform.Position();
    // The depth builds on the camera's own z; the fraction's z is not used.
    const Vector3 end{meanPosition.x + _offset.x, meanPosition.y + _offset.y, start.z + _offset.z};
    const float startSize = _camera->orthographicSize;
    for (float elapsed = 0; elapsed < _zoomTime; elapsed += GetTime().deltaTime) {
        // The transform belongs to the camera, so this test after each wait guards both.
        if (!_camera) co_return;
        const float t = std::clamp(elapsed / _zoomTime, 0.f, 1.f);
        transform.SetPosition(start + (end - start) * t);
        // From size 6 to 2.5, the halfway point is 4.25.
        _camera->orthographicSize = startSize + (_targetCameraSize - startSize) * t;
        co_await Wait::Frame();
    }
    if (!_camera) co_return;
    transform.SetPosition(end);
    _camera->orthographicSize = _targetCameraSize;
}
