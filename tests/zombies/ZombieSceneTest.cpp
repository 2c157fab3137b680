// The zombies in the real "Regions" scene, played with taps: with the outbreak running and
// Germany the horde's, the map's start plans and draws the threat arrows among the map markers;
// a threatened province of the player's France offers the zombie defence in its panel, which a
// tap buys for 1000 coins, keeping it out of the plan, fortified and stored for three visits.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/assets/Resources.h"
#include "platform/core/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "platform/ui/UiElements.h"
#include "scenes/RegionsScene.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldMapData.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/ProvinceNeibors.h"
#include "zombies/ZombieAILogic.h"
#include "zombies/ZombieFractionsHandler.h"

using Tamber::Balance::GameManager;

namespace {

constexpr int c_player = 0;
constexpr int c_horde = 67;

std::filesystem::path GameAssets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

class ZombieScene : public EngineFixture {
protected:
    ZombieScene() {
        if (Resources::Root() != GameAssets()) Resources::SetRoot(GameAssets());
        SkinArray::Unload();
        GameManager::CurrentRegion = nullptr;
        CameraToRegion::IsAllowFOV = false;
        engine.Scenes().Register(RegionsScene::Name, RegionsScene::BuildIndex, RegionsScene::Build);
        GiveRegion("France", c_player);
        GiveRegion("Germany", c_horde);
        engine.Saves().SaveBool(WorldMapKeys::TutorEnd, true);
        ZombieFractionsHandler::SetZombieIsSpawned(true);
        Level::SetCurrent(2);
        // This level's start has been seen: no gift window covers the map.
        engine.Prefs().SetInt("PREV_LEVEL", 2);
        engine.Prefs().SetInt(Money::c_moneyKey, 1500);
    }
    ~ZombieScene() override {
        RegionFractionsSystem::OnRegionsStart.RemoveAll();
        SkinSystem::OnSkinUpdate.RemoveAllListeners();
        SkinArray::Unload();
        CameraToRegion::IsCameraZoom = false;
        GameManager::CurrentRegion = nullptr;
    }

    void GiveRegion(const std::string& name, int fraction) {
        SaveDataRegion record;
        for (const auto& region : WorldMapData::Get().Regions)
            if (region.Name == name)
                for (size_t i = 0; i < region.Provinces.size(); ++i)
                    record.ProvChanges.push_back({int32_t(i), fraction});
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
    ZombieFractionsHandler& Zombies() { return *ZombieFractionsHandler::Instance; }
    int MapMarkers(const std::string& name) {
        int count = 0;
        for (const Ref<SceneObject>& marker :
             RegionFractionsSystem::Instance->_neiborsGenerator->Markers)
            count += marker && marker->Name() == name && marker->ActiveInHierarchy();
        return count;
    }
    // The player's first marker whose province the zombies do (or do not) plan to take.
    ProvinceStatDisplay& PlayerMarker(bool threatened) {
        for (const Ref<ProvinceStatDisplay>& marker : System().Markers())
            if (marker && marker->TargetProvince->Fraction == c_player &&
                Zombies().ZombiesPlanningToConquereOnNextTurn(*marker->TargetProvince) ==
                    threatened)
                return *marker;
        throw std::runtime_error("no such marker");
    }

    void TapScreen(Vector2 at) {
        Input& input = engine.GetInput();
        input.FeedMouseMove(at.x, at.y);
        input.FeedMouseButton(0, true);
        Frames(1);
        input.FeedMouseButton(0, false);
        Frames(2);
    }
    void TapMarker(const ProvinceStatDisplay& marker) {
        const Vector3 at = marker.GetTransform().Position();
        CameraToRegion::PutMainCameraOver(engine, at);
        Frames(1);
        TapScreen(Camera::Main(engine)->WorldToScreenPoint(at).XY());
        Seconds(1);
    }
    const UiElementInfo* Shown(const std::string& name) {
        static std::vector<UiElementInfo> elements;
        elements = UiElements::List(engine);
        return UiElements::Find(elements, name);
    }
};

TEST_F(ZombieScene, MapStartPlansAndDrawsTheThreatArrows) {
    OpenMap();
    const auto& plan = Zombies().Fractions().front()->ConquerPlan();
    ASSERT_TRUE(plan);
    EXPECT_GT(plan->TargetCount(), 0);
    EXPECT_EQ(MapMarkers("Aggression Arrow"), plan->TargetCount());
}

TEST_F(ZombieScene, ThreatenedProvinceIsDefendedWithATapAndStaysDefendedAfterTheReload) {
    OpenMap();
    ProvinceStatDisplay& marker = PlayerMarker(true);
    const ProvincePtr province = marker.TargetProvince;
    TapMarker(marker);
    ASSERT_TRUE(Shown("ZombieDefence"));
    EXPECT_EQ(Shown("ZombieDefence")->text, "1000");
    TapScreen(Shown("ZombieDefence")->screenRect.Center());
    EXPECT_EQ(Money::MoneyCount(), 500);
    EXPECT_FALSE(Zombies().ZombiesPlanningToConquereOnNextTurn(*province));
    EXPECT_EQ(MapMarkers("Fortification"), 1);
    const SaveDataRegion stored =
        LoadRecord(engine.Saves(), WorldMapKeys::RegionSaveData("France"), SaveDataRegion{});
    ASSERT_GT(stored.ProvinceZombieDeffence.size(), size_t(province->id));
    EXPECT_EQ(stored.ProvinceZombieDeffence.at(size_t(province->id)), 3);
    // The next visit counts it down and fortifies it again.
    OpenMap();
    EXPECT_EQ(MapMarkers("Fortification"), 1);
}

TEST_F(ZombieScene, SafeProvinceOffersNoDefence) {
    OpenMap();
    TapMarker(PlayerMarker(false));
    EXPECT_TRUE(Shown("ProvincePower"));
    EXPECT_FALSE(Shown("ZombieDefence"));
}

}  // namespace
