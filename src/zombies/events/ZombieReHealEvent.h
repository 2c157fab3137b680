// A yes/no zombie event with no effect of its own: paying takes its price and closes the window,
// declining closes it. It has no rewarded ad of its own.
#pragma once

#include "events/MoneyCostEvent.h"

class ScaleRegionBallsSystem;

class ZombieReHealEvent final : public MoneyCostEvent {
public:
    // Set in the scene.
    int _zombieFraction = 67;
    Ref<ScaleRegionBallsSystem> _scale;

    std::string PlacementName() const override { return ""; }
    // Opens with its buttons as the scene left them.
    bool TryOpen() override;
    void OnYesAD() override {}
};
