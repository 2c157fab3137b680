// The intro panel of the first battle: it says what the battle asks of the player and goes with
// the first tap.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class TutorialGameplayStarter final : public Component {
public:
    void Close() { GetObject().SetActive(false); }
};
