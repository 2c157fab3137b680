// A drawing test: while the finger is down it draws a polyline through the points it passes.
#pragma once

#include <optional>

#include "battle/CachedMainCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LineRenderer;

class LineRendererTest final : public Component {
public:
    // Set in the scene.
    Ref<LineRenderer> _line;
    float threshold = 0.001f;  // how far the finger moves before a new point
    float startWidth = 1;
    float endWidth = 1;

    void Update() override;

private:
    std::optional<Vector3> _lastPoint;
    CachedMainCamera _camera;
};
