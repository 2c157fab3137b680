// A country offers to buy one of the player's provinces. Yes sells a random one of them (the
// player needs two at least): the camera flies there, the player is paid, the province goes to
// another fraction of the list and the map reloads.
#pragma once

#include "events/MoneyCostEvent.h"
#include "worldmap/model/Province.h"

class CanvasGroupShowUp;
class ScaleRegionBallsSystem;

class GiveProvEvent final : public MoneyCostEvent {
public:
    // Set in the scene: the window's fading group and the map's ball scaler.
    Ref<CanvasGroupShowUp> _showMenu;
    Ref<ScaleRegionBallsSystem> _scale;

    std::string PlacementName() const override { return "give_province"; }
    bool TryOpen() override;
    // The sale: the player's money is neither needed nor taken.
    void OnYes() override;

private:
    void Sell(const ProvincePtr& province);
};
