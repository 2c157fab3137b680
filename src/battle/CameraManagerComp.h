// Has the map camera frame the battle area when the battle starts.
#pragma once

#include "battle/IBattleCamera.h"
#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::Balance {

class CameraManagerComp final : public Component, public IGameManagerComp {
public:
    Ref<IBattleCamera> _camaeraStarter;  // set in the scene

    void Init(GameManager& gameManager) override { _manager = &gameManager; }
    void StartStage() override;

private:
    Ref<GameManager> _manager;
};

}  // namespace Tamber::Balance
