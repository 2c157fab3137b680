// A virus: curing it costs money or an ad; declining halves the starting strength of the
// player's bases in battle until the virus is cleaned up.
#pragma once

#include "events/MoneyCostEvent.h"

class VirusEvent final : public MoneyCostEvent {
public:
    static constexpr float c_virusMultiplier = 0.5f;

    std::string PlacementName() const override { return "virus_event"; }
    void OnNo() override;
    void EventClean() override;
};
