// Moves the skin menu's panel between fixed places: each press of its button takes the next one,
// and the panel shows up again at the place it left.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RectTransform;

class SkinMenuMover final : public Component {
public:
    // Set in the scene: the panel and its places (at least one), as anchored positions.
    Ref<RectTransform> _panel;
    std::vector<Vector3> _points;

    void Move();

private:
    void OnEnable() override;
    void Place();

    int _iter = 0;
};
