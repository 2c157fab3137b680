// Keeps its object (a map button) only from a given level on: it is switched off at the start
// of the scene while the player's level is lower.
#pragma once

#include "platform/core/Component.h"

class OpenOnSomeLevel final : public Component {
public:
    // Set in the scene.
    int _openWithLevel = 0;

private:
    void Start() override;
};
