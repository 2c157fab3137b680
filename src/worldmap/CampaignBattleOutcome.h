// The campaign's side of a battle: what the battle asks of the map around it, done on the map's
// campaign controller and its world AI turn.
#pragma once

#include "battle/IBattleOutcome.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RegionFractionsSystem;

class CampaignBattleOutcome final : public Component, public IBattleOutcome {
public:
    Ref<RegionFractionsSystem> _regions;  // set in the scene

    void StopCampaignRoutines() override;
    void HideKingBalls() override;
    // The player's frontier inside the area goes to the player; nothing without a fraction list.
    void TakeBattleArea(Region& area) override;
    // The whole world AI turn in one go, when the map has one.
    void RunWorldTurn() override;
};
