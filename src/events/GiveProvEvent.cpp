/*
 * Turns the paid yes of its base class into a sale that pays the player. OnYes draws the province
 * and sends the camera to it, and Sell runs when the flight calls back, or at once where there is
 * no camera controller. Sell then pays, hands the province over, saves and asks for the scene to
 * restart.
 */
#include "events/GiveProvEvent.h"

#include "economy/Money.h"
#include "events/MapEventHelpers.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "services/PopUpsManager.h"
#include "shell/RestartScene.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/SaveProvinceSystem.h"

namespace {
constexpr float c_cameraSize = 3;
constexpr float c_cameraSpeed = 1;
}  // namespace

bool GiveProvEvent::TryOpen() {
    if (_showMenu) _showMenu->SetGroupForce(true);
    MoneyCostEvent::TryOpen();
    // The player's last province is never put up for sale. OnYes repeats the test, since the
    // window may have been open for a while.
    return MapEventHelpers::PlayerProvinces().size() > 1;
}

void GiveProvEvent::OnYes() {
    const std::vector<ProvincePtr> provinces = MapEventHelpers::PlayerProvinces();
    if (provinces.size() <= 1) return;
    const ProvincePtr province = MapEventHelpers::Draw(provinces, GetRandom());
    if (_showMenu) _showMenu->SetGroup(false);
    const Ref<GiveProvEvent> self = this;
    auto sell = [self, province] {
        if (self) self->Sell(province);
    };
    if (CameraToRegion::Instance)
        CameraToRegion::Instance->ZoomThen(CameraToRegion::Over(province->Pos()), c_cameraSize,
                                           c_cameraSpeed, std::move(sell), false);
    else
        sell();
}

// The reload is asked for first and happens after this frame, so the buyer's king still shows
// where the camera looks.
void GiveProvEvent::Sell(const ProvincePtr& province) {
    const RegionFractionsSystem* campaign = MapEventHelpers::Campaign();
    if (!campaign) return;
    Money::SetMoneyCount(Money::MoneyCount() + _cost);
    Log::Info("No Bip!");
    // The range leaves out its upper end and starts at 1 because fraction 0 is the player: with 5
    // fractions the buyer is one of 1 to 4.
    const int buyer = GetRandom().Range(1, int(campaign->Fractions.size()));
    MapEventHelpers::GiveProvince(province, buyer);
    SaveProvinceSystem::Save();
    RestartScene::CallRestartSceneStatic();
    PopUpsManager::ClosePopUp();
    MapEventHelpers::CrownKing(buyer, province, _scale.Get());
    // The king is crowned after the first save, so a second one is needed to record his new
    // province.
    SaveProvinceSystem::Save();
}
