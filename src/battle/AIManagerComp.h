// Starts the battle AI when the battle starts.
#pragma once

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AiController;

namespace Tamber::Balance {

class AIManagerComp final : public Component, public IGameManagerComp {
public:
    Ref<AiController> _aiController;  // set in the scene

    void Init(GameManager&) override {}
    void StartStage() override;
};

}  // namespace Tamber::Balance
