// Halves the map zoom buttons' step when the battle starts; nothing sets it back.
#pragma once

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Tamber::Balance {

class HideZoom final : public Component, public IGameManagerComp {
public:
    // Bound in the scene: the map's zoom buttons take the step.
    Event<float> OnZoomStep;

    void Init(GameManager&) override {}
    void StartStage() override;
};

}  // namespace Tamber::Balance
