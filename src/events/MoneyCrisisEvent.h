// A money crisis: paying it off costs money or an ad; declining halves the income of every
// conquest until the crisis is cleaned up.
#pragma once

#include "events/MoneyCostEvent.h"

class MoneyCrisisEvent final : public MoneyCostEvent {
public:
    static constexpr float c_crisisMultiplier = 0.5f;

    std::string PlacementName() const override { return "money_crisis"; }
    void OnNo() override;
    void EventClean() override;
};
