// One threat arrow of a zombie plan on the map: a line from the zombie province to the province
// it will take, its texture scrolling towards the target.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LineRenderer;

class AggressionArrow final : public Component {
public:
    // The scroll restarts past this offset, so the float never loses its precision.
    static constexpr float c_offsetWrap = -100;

    // Set in the scene: a line with three points; each arrow's line keeps its own material, so
    // arrows scroll independently.
    Ref<LineRenderer> _lineRenderer;
    float _animationSpeed = 1;

    // The arrow from `from` to `to`; the texture is turned so it is never upside down.
    void SetLine(Vector3 from, Vector3 to);

    float XOffset() const { return _xOffset; }

private:
    void LateUpdate() override;

    float _xOffset = 0;
};
