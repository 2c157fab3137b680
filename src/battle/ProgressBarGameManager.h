// Shows the bar of node shares per fraction when the battle starts, if the scene enables it. It
// must come after StatsGameManger on the controller, as the bar is built from the count table.
#pragma once

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ProgressBar;

namespace Tamber::Balance {

class ProgressBarGameManager final : public Component, public IGameManagerComp {
public:
    // Set in the scene.
    bool Enable = false;
    Ref<SceneObject> _barObject;
    Ref<ProgressBar> _bar;

    void Init(GameManager&) override {}
    void StartStage() override;
};

}  // namespace Tamber::Balance
