// Lists the AI fractions whose king stands inside the battle area.
#pragma once

#include <vector>

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::Balance {

class BossLevelDisplayGameManager final : public Component, public IGameManagerComp {
public:
    // Ids of the fractions whose king province lies in the battle area.
    std::vector<int> FractionsWithKing;

    void Init(GameManager& gameManager) override { _manager = &gameManager; }
    void StartStage() override;

private:
    Ref<GameManager> _manager;
};

}  // namespace Tamber::Balance
