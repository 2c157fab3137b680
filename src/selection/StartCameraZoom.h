// Flies the selection map's camera to the chosen country and zooms in on it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Camera;
struct Fraction;

class StartCameraZoom final : public Component {
public:
    // Set in the scene.
    Ref<Camera> _camera;
    float _zoomTime = 0.8f;
    float _targetCameraSize = 2.5f;
    Vector3 _offset;

    // A new flight replaces one under way.
    void ZoomToFraction(const Fraction& fraction);

private:
    Routine Flight(Vector3 meanPosition);

    RoutineHandle _flight;
};
