// Fades a graphic in from transparent after a delay, ignoring the pointer until it is fully
// shown, so a button cannot be pressed before the player can see it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Graphic;

class SmoothAppearance final : public Component {
public:
    // Set in the scene.
    float _timer = 2;  // seconds before the fade starts
    Ref<Graphic> _graphic;

    // Waits `_timer` seconds, then raises the opacity by the frame time each frame up to 1.
    Routine Process();
};
