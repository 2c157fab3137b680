// A super defence: once paid, every province of the player leaves every zombie plan and stays out
// of the zombies' reach for the same map visits as a bought zombie defence.
#pragma once

#include "platform/core/Event.h"
#include "zombies/events/ZombiePopUp.h"

class ZombieFractionsHandler;

class SuperDefencePopUp final : public ZombiePopUp {
public:
    // Set in the scene.
    Ref<ZombieFractionsHandler> _zombieFractionsHandler;

    // Raised once the provinces are protected: the fortifications are drawn on it.
    Event<> OnUpgradeBought;

    std::string PlacementName() const override { return "super-zombie-defence"; }
    void SetCallerFractionId(int fractionId) override { _callerFractionId = fractionId; }
    void YesAction() override;

private:
    int _callerFractionId = 67;
};
