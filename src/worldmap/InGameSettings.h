// The world map's own settings: its music stays silent when the player switched music off.
#pragma once

#include "platform/core/Component.h"

class InGameSettings final : public Component {
private:
    void Start() override;
};
