/*
 * Builds a small world map with its events and drives it as a player would. The constructor
 * describes the map, sets up the fake ads and stores a callback; the event windows come into being
 * when that callback runs with a scene and its campaign. The helpers then tap attack buttons,
 * press window buttons by name or reload to read an owner.
 */
#include "MapEventFixture.h"

#include "ads/AdsWork.h"
#include "events/MapEvent.h"
#include "events/PopUpsManager.h"
#include "platform/core/GameError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignSettings.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/procedural/ProvinceNeibors.h"

MapEventFixture::MapEventFixture() {
    // Tests address provinces by their index here, so the order matters. Home 0 and East 1 to 5
    // ring East 0 at about 1: (0.5, 0.87) gives the root of 0.25 + 0.757, or 1.003.
    map = {{"Home", {{{-1, 0}, c_player}, {{-2.2f, 0}, 3}}},
           {"East",
            {{{0, 0}, 1},
             {{0.5f, 0.87f}, 2},
             {{-0.5f, 0.87f}, 1},
             {{0.5f, -0.87f}, 1},
             {{-0.5f, -0.87f}, c_vikings},
             {{1, 0}, 2},
             {{8, 8}, 1},
             {{9, 8}, 3}}}};
    // Past the first battle, which the map would start by itself.
    Level::SetCurrent(1);
    MakeAds();
    // Each run overwrites events, so a window fetched before another run belongs to the earlier
    // set.
    addToScene = [this](Scene& scene, RegionFractionsSystem& campaign) {
        campaign._popUpsManager = &scene.CreateObject("PopUps").AddComponent<PopUpsManager>();
        auto& scaler = scene.CreateObject("Ball Scaler").AddComponent<ScaleRegionBallsSystem>();
        auto* movement = &campaign.MainCam->GetObject().AddComponent<RegionMapMovement>();
        UiBuilder mapUi = UiBuilder::MakeCanvas(scene, "Map UI");
        const CampaignSettings settings;
        events = MapEventWindows::Make({scene,
                                        mapUi,
                                        campaign,
                                        Targets(),
                                        scaler,
                                        movement,
                                        *scene.FindObjectOfType<GameStateManager>(),
                                        settings,
                                        {}});
    };
}

void MapEventFixture::MakeAds() {
    Scene::ConstructionScope scope(scene());
    SceneObject& object = scene().CreateObject("AdsWork");
    object.AddComponent<AdFakes::FakeAdapter>();
    _rewarded = &object.AddComponent<AdFakes::FakeRewarded>();
    _rewarded->loaded = true;
    object.AddComponent<DrovaneGames::DrovaneAds::AdsWork>().UseRewarded = true;
}

PopUpsManager& MapEventFixture::PopUps() {
    return *PopUpsManager::_intstance;
}

void MapEventFixture::TapAttackButtonOn(const ProvincePtr& province) {
    // One frame for each target lets the buttons appear before the search.
    Frames(int(Targets().ProvinceTargets.size()));
    CameraToRegion::BlockMove();
    GameStateManager::SetState(GameState::Region);
    for (const Ref<ProvinceBase>& button : Targets().ProvButtons)
        if (button && button->TargetProvince == province) {
            button->Check();
            return;
        }
    throw GameError("No attack button on " + province->Name());
}

// A change made only in memory does not count here, and provinces or windows fetched before the
// call have to be looked up again.
int MapEventFixture::StoredOwner(const std::string& region, size_t index) {
    Reload();
    return ProvinceAt(region, index)->Fraction;
}

Button& MapEventFixture::ButtonOf(const PopUp& popUp, const std::string& name) {
    for (Button* button : popUp.GetObject().GetComponentsInChildren<Button>(true))
        if (button->GetObject().Name() == name) return *button;
    throw GameError("No button " + name);
}

// Runs the click listeners without looking at interactable, so a test of whether a button can be
// used checks that flag itself.
void MapEventFixture::Press(const PopUp& popUp, const std::string& name) {
    ButtonOf(popUp, name).onClick.Invoke();
}
