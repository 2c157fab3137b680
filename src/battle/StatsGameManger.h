// Keeps the battle's count of nodes per fraction and decides the outcome: won when no enemy node
// and no enemy unit is left, lost when the player has no node and no enemy unit is left.
#pragma once

#include "battle/FractionCountTable.h"
#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::Balance {

class StatsGameManger final : public Component, public IGameManagerComp {
public:
    void Init(GameManager& gameManager) override { _manager = &gameManager; }
    void StartStage() override;

    // The outcome test, run on every change of a node's owner.
    void GameStatusCheck(const FractionCountTable& fracList);

private:
    void CountStartingNodes();
    void RecountAndNotify();
    void Recount();
    int NodesOf(int fraction) const;
    Routine PeriodicCheck();  // every 0.4 s until no enemy unit is left

    Ref<GameManager> _manager;
    RoutineHandle _checkCorutine;
};

}  // namespace Tamber::Balance
