// The zombies in the real "Regions" scene, played with taps: with the outbreak running and
// Germany the horde's, the map's start plans and draws the threat arrows among the map markers;
// a threatened province of the player's France offers the zombie defence in its panel, which a
// tap buys for 1000 coins, keeping it out of the plan, fortified and stored for three visits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/assets/Resources.h"
#include "platform/core/StateDump.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "scenes/RegionsScene.h"
#include "scenes/RegionsSceneFixture.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/ProvinceNeibors.h"
#include "zombies/FortificationDrawer.h"
#include "zombies/ZombieAILogic.h"
#include "zombies/ZombieFractionsHandler.h"

using Tamber::Balance::GameManager;

namespace {

constexpr int c_horde = 67;
constexpr uint32_t c_visitWithoutEnemyAttack = 2;

class ZombieScene : public RegionsSceneFixture {
protected:
    ZombieScene() {
        GiveRegion("Germany", c_horde);
        ZombieFractionsHandler::SetZombieIsSpawned(true);
        Level::SetCurrent(2);
        // This level's start has been seen: no gift window covers the map, and its province
        // power tutorial is passed.
        engine.Prefs().SetInt("PREV_LEVEL", 2);
        engine.Saves().SaveBool("TutorialProvinceUpgrade-t-passsed", true);
        engine.Prefs().SetInt(Money::c_moneyKey, 1500);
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
};

TEST_F(ZombieScene, MapStartPlansAndDrawsTheThreatArrows) {
    OpenMap();
    const auto& plan = Zombies().Fractions().front()->ConquerPlan();
    ASSERT_TRUE(plan);
    EXPECT_GT(plan->TargetCount(), 0);
    EXPECT_EQ(MapMarkers("Aggression Arrow"), plan->TargetCount());
    const nlohmann::json dump = engine.GetStateDump().Collect().at("zombies");
    EXPECT_TRUE(dump.at("spawned"));
    EXPECT_EQ(dump.at("fractions").at(0).at("id"), c_horde);
    EXPECT_EQ(dump.at("fractions").at(0).at("planned").size(), size_t(plan->TargetCount()));
    EXPECT_GT(dump.at("share"), 0);
}

TEST_F(ZombieScene, ThreatenedProvinceIsDefendedWithATapAndStaysDefendedAfterTheReload) {
    OpenMap();
    ProvinceStatDisplay& marker = PlayerMarker(true);
    const ProvincePtr province = marker.TargetProvince;
    TapMarker(marker);
    ASSERT_TRUE(Shown("ZombieDefence"));
    EXPECT_EQ(Shown("ZombieDefence")->Label(), "1000");
    TapScreen(Shown("ZombieDefence")->screenRect.Center());
    EXPECT_EQ(Money::MoneyCount(), 500);
    EXPECT_FALSE(Zombies().ZombiesPlanningToConquereOnNextTurn(*province));
    EXPECT_EQ(MapMarkers("Fortification"), 1);
    const SaveDataRegion stored =
        LoadRecord(engine.Saves(), WorldMapKeys::RegionSaveData("France"), SaveDataRegion{});
    ASSERT_GT(stored.ProvinceZombieDeffence.size(), size_t(province->id));
    EXPECT_EQ(stored.ProvinceZombieDeffence.at(size_t(province->id)), 3);
    // The next visit counts it down and fortifies it again. Its dice are set so that no enemy
    // attack window (queued by chance on a visit) covers the map.
    engine.GetRandom().Seed(c_visitWithoutEnemyAttack);
    OpenMap();
    EXPECT_EQ(MapMarkers("Fortification"), 1);
}

// A fortification stands beside its province's marker, clear of it even at the marker's largest,
// so both the defence and the province's levels show.
TEST_F(ZombieScene, AFortificationLeavesTheProvinceMarkerInView) {
    OpenMap();
    ProvinceStatDisplay& marker = PlayerMarker(true);
    const float largest = ProvinceStatDisplay::c_maxScale;
    marker.SpriteTransf->GetTransform().SetLocalScale({largest, largest, largest});
    FortificationDrawer* forts = engine.GetScene().FindObjectOfType<FortificationDrawer>();
    ASSERT_NE(forts, nullptr);
    forts->SpawnFort(*marker.TargetProvince);
    const SceneObject* fort = nullptr;
    for (const Ref<SceneObject>& object :
         RegionFractionsSystem::Instance->_neiborsGenerator->Markers)
        if (object && object->Name() == "Fortification") fort = object.Get();
    ASSERT_NE(fort, nullptr);
    const Rect fortBounds = fort->GetComponent<SpriteRenderer>()->WorldBounds();
    const Rect flag = marker._flag->WorldBounds();
    EXPECT_FALSE(fortBounds.Overlaps(flag))
        << "fort " << fortBounds.x << " " << fortBounds.y << " " << fortBounds.width << " "
        << fortBounds.height << ", flag " << flag.x << " " << flag.y << " " << flag.width << " "
        << flag.height;
    EXPECT_FALSE(fortBounds.Overlaps(marker._starRender->WorldBounds()));
    EXPECT_FALSE(fortBounds.Overlaps(marker._coinsRender->WorldBounds()));
}

TEST_F(ZombieScene, SafeProvinceOffersNoDefence) {
    OpenMap();
    TapMarker(PlayerMarker(false));
    EXPECT_TRUE(Shown("ProvincePower"));
    EXPECT_FALSE(Shown("ZombieDefence"));
}

}  // namespace
