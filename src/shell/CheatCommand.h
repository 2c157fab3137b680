// A debug object that makes the player rich and owner of every flag as soon as it starts.
#pragma once

#include "platform/core/Component.h"

class CheatCommand final : public Component {
public:
    // Set in the scene.
    int _money = 50000;

private:
    void Start() override;
};
