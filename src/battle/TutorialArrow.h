// The animated arrow of the first battle, from the player's node to a node to attack: it runs
// along its curve again and again until the player lets go of the screen, which hides it and
// stores "TUTOR_FINISH", waking the level-0 battle AI.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class TutorialArrow final : public Component {
public:
    static constexpr float c_lift = 0.1f;

    Vector2 StartPos;
    Vector2 EndPos;
    // Set in the scene: the share of the way at each moment of a run, and a run's length.
    std::function<float(float)> animationCurve = [](float t) { return t; };
    float t = 0;
    float timer = 2;

private:
    void OnEnable() override;
    void Update() override;

    // The release of the tap that brought the arrow (the intro panel's) is not the player's
    // answer to it.
    int64_t _shownFrame = -1;
};
