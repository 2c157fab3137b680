// The player may buy a province next to the country, with money or an ad; the map reloads with
// it. The window only opens while there is a province to buy, so nobody pays for nothing.
#pragma once

#include <vector>

#include "events/MoneyCostEvent.h"
#include "worldmap/model/Province.h"

class TakeProvEvent final : public MoneyCostEvent {
public:
    std::string PlacementName() const override { return "buy_province"; }
    bool TryOpen() override;
    void YesAction() override;

    // Every province next to the player's, each once, inside the player's provinces' regions.
    static std::vector<ProvincePtr> Candidates();
};
