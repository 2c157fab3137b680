// Switches its object off each time it is switched on while the player's level is below a
// threshold.
#pragma once

#include "platform/core/Component.h"

class DisableIfLowLevel final : public Component {
public:
    // Set in the scene.
    int _minLevel = 0;

private:
    void OnEnable() override;
};
