// The animated arrow of the first battle, from the player's node to a node to attack. Letting go
// of the screen dismisses it and stores "TUTOR_FINISH", which wakes the level-0 battle AI. The
// arrow's motion along its curve comes with the tutorial work.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class TutorialArrow final : public Component {
public:
    Vector2 StartPos;
    Vector2 EndPos;

    void Update() override;
};
