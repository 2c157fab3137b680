// Dresses the battle's nodes in their fractions' skins when the battle starts.
#pragma once

#include "battle/IBattleSkins.h"
#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::Balance {

class SkinManagerComp final : public Component, public IGameManagerComp {
public:
    Ref<IBattleSkins> _skinSystem;  // set in the scene

    void Init(GameManager&) override {}
    void StartStage() override;
};

}  // namespace Tamber::Balance
