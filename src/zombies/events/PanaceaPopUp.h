// A panacea against one zombie fraction: once paid, that fraction makes no plans (and so takes
// nothing) for a number of map visits.
#pragma once

#include "zombies/events/ZombiePopUp.h"

class PanaceaPopUp final : public ZombiePopUp {
public:
    // Set in the scene.
    int _turnsToApplyBonusTo = 5;

    std::string PlacementName() const override { return "zombie-panacea"; }
    void SetCallerFractionId(int fractionId) override { callerFractionID = fractionId; }
    void YesAction() override;

    int callerFractionID = 67;
};
