// The real "Regions" scene on the game's own assets, from a save in which the player has chosen
// France and the tutorial is over: loaded by the scene registry, stepped in simulated time and
// tapped through the player's input. The static state the map leaves behind is reset either side.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "platform/ui/UiElements.h"
#include "scenes/RegionsScene.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/SaveDataRegion.h"
#include "worldmap/model/WorldMapData.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/ProvinceNeibors.h"

class RegionsSceneFixture : public EngineFixture {
public:
    static constexpr int c_player = 0;
    static constexpr const char* c_country = "France";

protected:
    RegionsSceneFixture() {
        if (Resources::Root() != GameAssets()) Resources::SetRoot(GameAssets());
        SkinArray::Unload();
        Tamber::Balance::GameManager::CurrentRegion = nullptr;
        // As at the start of the process: no camera move has ended yet.
        CameraToRegion::IsAllowFOV = false;
        engine.Scenes().Register(RegionsScene::Name, RegionsScene::BuildIndex, RegionsScene::Build);
        ChooseCountry();
        Level::SetCurrent(1);
    }
    ~RegionsSceneFixture() override {
        RegionFractionsSystem::OnRegionsStart.RemoveAll();
        SkinSystem::OnSkinUpdate.RemoveAllListeners();
        SkinArray::Unload();
        CameraToRegion::IsCameraZoom = false;
        Tamber::Balance::GameManager::CurrentRegion = nullptr;
    }

    static std::filesystem::path GameAssets() {
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    }

    // What the country selection leaves in the save: every province of the country is the
    // player's, the first one at power level `firstPower`, and the tutorial is over.
    void ChooseCountry(int firstPower = 0) {
        GiveRegion(c_country, c_player, firstPower);
        engine.Saves().SaveBool(WorldMapKeys::TutorEnd, true);
    }
    // The stored record of a region whose every province is `fraction`'s.
    void GiveRegion(const std::string& name, int fraction, int firstPower = 0) {
        SaveDataRegion record;
        for (const auto& region : WorldMapData::Get().Regions)
            if (region.Name == name)
                for (size_t i = 0; i < region.Provinces.size(); ++i) {
                    record.ProvChanges.push_back({int32_t(i), fraction});
                    record.ProvPower.push_back(i == 0 ? firstPower : 0);
                    record.ProvIncome.push_back(0);
                    record.ProvinceZombieDeffence.push_back(0);
                }
        SaveRecord(engine.Saves(), WorldMapKeys::RegionSaveData(name), record);
    }

    // The map opens, its start's listeners run one a frame, and the play control is tapped.
    void OpenMap() {
        engine.Scenes().LoadScene(RegionsScene::Name);
        Frames(2);
        Seconds(1);
        TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
        ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
        Seconds(0.5);
    }
    ProvinceUpgradeSystem& System() {
        return *engine.GetScene().FindObjectOfType<ProvinceUpgradeSystem>();
    }

    // A finger taps this screen point.
    void TapScreen(Vector2 at) {
        Input& input = engine.GetInput();
        input.FeedMouseMove(at.x, at.y);
        input.FeedMouseButton(0, true);
        Frames(1);
        input.FeedMouseButton(0, false);
        Frames(2);
    }
    // A finger taps the screen point of a world position.
    void TapWorld(Vector3 world) {
        TapScreen(Camera::Main(engine)->WorldToScreenPoint(world).XY());
    }
    // Taps the map's play control, then the first attack button: a battle starts on its area.
    void AttackFirstTarget() {
        Seconds(1);
        TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
        ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
        const auto& targets = *RegionFractionsSystem::Instance->_neiborsGenerator;
        Frames(int(targets.ProvinceTargets.size()));
        ASSERT_FALSE(targets.ProvButtons.empty());
        const ProvinceBase& button = *targets.ProvButtons.front();
        CameraToRegion::PutMainCameraOver(engine, button.GetTransform().Position());
        TapWorld(button.GetTransform().Position());
    }
    void PressKey(KeyCode key) {
        engine.GetInput().FeedKey(key, true);
        Frames(1);
        engine.GetInput().FeedKey(key, false);
        Frames(1);
    }
    // The camera is brought over the marker, as a player drags the map there, and it is tapped.
    void TapMarker(const ProvinceStatDisplay& marker) {
        const Vector3 at = marker.GetTransform().Position();
        CameraToRegion::PutMainCameraOver(engine, at);
        Frames(1);
        TapScreen(Camera::Main(engine)->WorldToScreenPoint(at).XY());
        Seconds(1);
    }
    // The visible UI element of that name, till the next call.
    const UiElementInfo* Shown(const std::string& name) {
        static std::vector<UiElementInfo> elements;
        elements = UiElements::List(engine);
        return UiElements::Find(elements, name);
    }
};
