/*
 * Passes the battle's requests on to the campaign controller and the world AI, and does nothing
 * where the one it needs is not there.
 */
#include "worldmap/CampaignBattleOutcome.h"

#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"

void CampaignBattleOutcome::StopCampaignRoutines() {
    if (_regions) _regions->StopAllRoutines();
}

void CampaignBattleOutcome::HideKingBalls() {
    if (!_regions) return;
    for (Fraction& fraction : _regions->Fractions)
        if (fraction.MainBall) fraction.MainBall->GetObject().SetActive(false);
}

void CampaignBattleOutcome::TakeBattleArea(Region& area) {
    // The player's entry is taken by index below, so an empty list must be turned away first.
    if (!_regions || _regions->Fractions.empty()) return;
    _regions->TakeRegion(area,
                         _regions->Fractions[size_t(RegionFractionsSystem::c_playerFraction)]);
}

void CampaignBattleOutcome::RunWorldTurn() {
    if (AIGlobalMapManager::Instance) AIGlobalMapManager::Instance->BotTurn();
}
