#include "events/NukeWarEvent.h"

#include "events/MapEventHelpers.h"
#include "events/NukeSystem.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "services/PopUpsManager.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"

using Tamber::ProceduralLevels::NeiborHelper;

namespace {
constexpr float c_cameraSize = 3;
constexpr float c_cameraSeconds = 5;
constexpr float c_beforeStrike = 1.5f;
constexpr float c_afterStrike = 2;
}  // namespace

bool NukeWarEvent::TryOpen() {
    if (!DrawAttacker()) return false;
    _target = DrawTarget();
    if (!_target || _target->Fraction == RegionFractionsSystem::c_playerFraction) return false;
    if (_canvasGroup) _canvasGroup->SetGroupForce(true);
    MoneyCostEvent::TryOpen();
    return true;
}

// Any fraction but the player's may attack, as long as it holds land.
bool NukeWarEvent::DrawAttacker() {
    RegionFractionsSystem* campaign = MapEventHelpers::Campaign();
    if (!campaign || campaign->Fractions.size() < 2) return false;
    for (int draw = 0; draw < c_attackerDraws; ++draw) {
        _fracID = GetRandom().Range(1, int(campaign->Fractions.size()));
        _frac = &campaign->Fractions[size_t(_fracID)];
        Log::Info(std::to_string(_fracID));
        if (!_frac->Provinces.empty()) return true;
    }
    return false;
}

// A province next to the attacker's land around one of its provinces; one next to several of
// them is the likelier.
ProvincePtr NukeWarEvent::DrawTarget() {
    const ProvincePtr from = MapEventHelpers::Draw(_frac->Provinces, GetRandom());
    if (!from || !from->ParentRegion) return nullptr;
    const std::vector<ProvincePtr> around =
        NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(*from->ParentRegion);
    std::vector<ProvincePtr> frontier;
    NeiborHelper::GetProvinceNeibors(around, frontier, _fracID);
    return MapEventHelpers::Draw(frontier, GetRandom());
}

void NukeWarEvent::OnYes() {
    PopUpsManager::ClosePopUp();
}

void NukeWarEvent::OnNo() {
    StartRoutine(War());
}

// The window stays the current pop-up until the war is over, so nothing opens in between.
Routine NukeWarEvent::War() {
    GameStateManager::SetState(GameState::Menu);
    if (_movement) _movement->CanMove = false;
    if (_canvasGroup) _canvasGroup->SetGroup(false);
    if (!_target || _target->Fraction == RegionFractionsSystem::c_playerFraction) {
        EndWar();
        co_return;
    }
    if (CameraToRegion::Instance)
        CameraToRegion::Instance->Zoom(CameraToRegion::Over(_target->Pos()), c_cameraSize,
                                       c_cameraSeconds, {}, false, true);
    co_await Wait::Seconds(c_beforeStrike);
    const std::vector<ProvincePtr> struck = NukeSystem::StrikeNeighbours(*_target);
    if (_nukeSystem) _nukeSystem->NukeProv(_target, false);
    co_await Wait::Seconds(c_afterStrike);
    Occupy(struck);
    EndWar();
}

// The player's land next to the strike stays the player's, with its levels wiped; the attacker's
// king moves to the last province it took around the target. The map is written at once, so a
// quit right after the war keeps it.
void NukeWarEvent::Occupy(const std::vector<ProvincePtr>& struck) {
    ProvincePtr king = _target;
    for (const ProvincePtr& province : struck) {
        if (province->Fraction == RegionFractionsSystem::c_playerFraction) continue;
        MapEventHelpers::GiveProvince(province, _fracID);
        king = province;
    }
    MapEventHelpers::GiveProvince(_target, _fracID);
    MapEventHelpers::CrownKing(_fracID, king, nullptr);
    SaveProvinceSystem::Save();
}

// The map goes back to the player only if the war still holds it: a tap on the map's play control
// during the war opens the map again, and an attack tapped then begins a battle, which the map's
// state must go on showing (the map's controls and dragging stay away from the battle).
void NukeWarEvent::EndWar() {
    if (_canvasGroup) _canvasGroup->SetGroupForce(true);
    if (_movement) _movement->CanMove = true;
    if (GameStateManager::CurrentGameState() == GameState::Menu)
        GameStateManager::SetState(GameState::Region);
    PopUpsManager::ClosePopUp();
}
