// The campaign start on a small map: both start modes, the kings from their stored provinces,
// the vikings' king without a ball, the invasion notices, the opening camera move, the first
// battle of level 0, and the give-flags of fractions that were wiped out.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "battle/GameManager.h"
#include "platform/store/SaveStore.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignCamera.h"
#include "worldmap/GameNotification.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/LevelGenerator.h"
#include "worldmap/procedural/ProvinceNeibors.h"

using Tamber::Balance::GameManager;
using Tamber::ProceduralLevels::LevelGenerator;

namespace {
// The player's two provinces in the west, country 1 and country 2 around them, a province of
// the vikings (id 4 once appended) in the north and country 3 far away in the east.
constexpr int c_vikings = 4;
}  // namespace

// The constructor just fills in the plan of the map; the scene is made from it when a test calls
// Open or Reload. Whatever the start should find, such as the level or stored keys, therefore has
// to be set before that call.
class CampaignStart : public CampaignFixture {
protected:
    CampaignStart() {
        // The position of a spot in its list is its province index, and tests rely on it: "East 2"
        // is the spot at 6, 1 and North 0 is the vikings' province. Reordering or adding spots
        // also breaks the expected counts of 3 provinces in East and 4 in West.
        map = {{"West", {{{0, 0}, c_player}, {{0, -1}, c_player}, {{1, 0}, 1}, {{-1, 0}, 2}}},
               {"North", {{{0, 1.2f}, c_vikings}, {{1, 1.5f}, 1}, {{-1, 1.5f}, 2}}},
               {"East", {{{6, 0}, 3}, {{7, 0}, 3}, {{6, 1}, 3}}}};
    }
    std::string Stored(const std::string& key) { return engine.Saves().LoadString(key); }
};

// The level is not set here, so the case relies on an untouched save meaning level 0; the later
// cases set level 1 to avoid this battle.
TEST_F(CampaignStart, FirstStartAtLevelZeroLaunchesABattleOnAnAttackTarget) {
    Open();

    ASSERT_TRUE(GameManager::CurrentRegion);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Province);
    const ProvincePtr& attacked = LevelGenerator::Instance->_levelList.front();
    const auto& targets = Targets().ProvinceTargets;
    // Which target gets picked is left open. The attacked province, first in the generator's list,
    // just has to be one of the targets.
    EXPECT_NE(std::find(targets.begin(), targets.end(), attacked), targets.end());
}

// The attack targets are already worked out while the opening menu is up, although no battle area
// has been chosen.
TEST_F(CampaignStart, LaterStartsWaitForTheMapControlAndLaunchNothing) {
    Level::SetCurrent(1);
    Open();

    EXPECT_FALSE(GameManager::CurrentRegion);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Menu);
    EXPECT_FALSE(Targets().ProvinceTargets.empty());
}

struct ZoomCase {
    const char* name;
    // The mark found in the save when the start begins: true stands for a reload from within the
    // game, which skips the opening move.
    bool wasRestart;
    bool wantZoom;
};

class OpeningZoom : public CampaignStart, public testing::WithParamInterface<ZoomCase> {};

TEST_P(OpeningZoom, RunsOnlyAfterAStartFromOutsideTheGame) {
    Level::SetCurrent(1);
    engine.Saves().SaveBool(WorldMapKeys::WasRestart, GetParam().wasRestart);

    Open();

    EXPECT_EQ(CameraToRegion::IsCameraZoom, GetParam().wantZoom);
    // The default is true, so a missing key fails as well: the start has to leave a stored false
    // behind, or the next start from outside would be taken for a restart.
    EXPECT_FALSE(engine.Saves().LoadBool(WorldMapKeys::WasRestart, true));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningZoom,
                         testing::Values(ZoomCase{"FreshStart", false, true},
                                         ZoomCase{"AfterARestart", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored notices and the give-flag give the start old entries to clear, so that several
// changes have to share the one write.
TEST_F(CampaignStart, TheWholeStartWritesTheSaveFileOnce) {
    Level::SetCurrent(1);
    engine.Saves().SaveVector3List(WorldMapKeys::TakenFromPlayerProvs, {{1, 2, 0}});
    engine.Saves().SaveBool(WorldMapKeys::GiveFlag("Country 2"), true);
    engine.Saves().SaveBool(WorldMapKeys::TutorEnd, true);
    // Counted after the preparation, so that writes made by the lines above do not enter the
    // difference.
    const int64_t before = engine.Saves().FileWrites();

    // Reload goes straight to loading the scene, whereas Open would also mark the country as
    // chosen.
    Reload();

    EXPECT_EQ(engine.Saves().FileWrites() - before, 1);
    // One write alone would not show what was stored; the record of East proves that the regions
    // were part of it.
    EXPECT_TRUE(engine.Saves().KeyExists(WorldMapKeys::RegionSaveData("East")));
}

TEST_F(CampaignStart, CameraStandsOverThePlayersKing) {
    Level::SetCurrent(1);
    Open();

    const Fraction& player = Campaign().Fractions[c_player];
    ASSERT_TRUE(player.MainBall);
    const Vector3 ball = player.MainBall->GetTransform().Position();
    const Vector3 camera = Campaign()._camera->MainCam->GetTransform().Position();
    // No king's place is stored, so the camera is compared with the ball wherever it stands. The
    // ball is 0.1 below its province, and the camera has to match the ball, not the province.
    EXPECT_FLOAT_EQ(camera.x, ball.x);
    EXPECT_FLOAT_EQ(camera.y, ball.y);
    EXPECT_FLOAT_EQ(camera.z, -10);
}

TEST_F(CampaignStart, KingsStandOnTheirStoredProvinceOrOnOneOfTheirOwn) {
    Level::SetCurrent(1);
    engine.Saves().SaveString(WorldMapKeys::KingPosition("Country 3"), "East 2");
    // This text matches no province, so the king must fall back on one that country 1 owns, West 2
    // or North 1. The test accepts either by checking the owner.
    engine.Saves().SaveString(WorldMapKeys::KingPosition("Country 1"), "a province it lost");

    Open();

    const auto& fractions = Campaign().Fractions;
    EXPECT_EQ(fractions[3].ProvinceWithKing, ProvinceAt("East", 2));
    ASSERT_TRUE(fractions[1].ProvinceWithKing);
    EXPECT_EQ(fractions[1].ProvinceWithKing->Fraction, 1);
    // A ball stands on every king but the vikings', a little below the province.
    for (int id : {0, 1, 2, 3}) {
        ASSERT_TRUE(fractions[size_t(id)].MainBall) << id;
        const Vector3 at = fractions[size_t(id)].MainBall->GetTransform().Position();
        // For country 3 the king's province is at 6, 1, so its ball is expected at 6, 0.9.
        const Vector3 want = fractions[size_t(id)].ProvinceWithKing->Pos() - Vector3{0, 0.1f, 0};
        EXPECT_EQ(at, want);
    }
}

TEST_F(CampaignStart, VikingsGetAKingProvinceButNoBall) {
    Level::SetCurrent(1);
    Open();

    // The player and three countries take ids 0 to 3, so the appended vikings get 4, the id
    // already written in the map. Without them VikingId() would be 3, and stopping here keeps the
    // next line from indexing past the list.
    ASSERT_EQ(VikingId(), c_vikings);
    const Fraction& vikings = Campaign().Fractions[size_t(c_vikings)];
    EXPECT_EQ(vikings.Name(), "Vikings");
    EXPECT_EQ(vikings.ProvinceWithKing, ProvinceAt("North", 0));
    EXPECT_FALSE(vikings.MainBall);
}

TEST_F(CampaignStart, CountrySelectionInitialisesTheMapWithoutVikings) {
    Open(false);

    // Three countries and the player make 4 entries, so owner id 4 of North 0 has no fraction
    // behind it here. The provinces of the real countries must still be collected.
    EXPECT_EQ(Campaign().Fractions.size(), size_t(countries) + 1);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
    EXPECT_EQ(Campaign().Fractions[3].Provinces.size(), 3u);
    EXPECT_TRUE(Targets().ProvinceTargets.empty());
    EXPECT_FALSE(GameManager::CurrentRegion);
}

TEST_F(CampaignStart, InvasionNoticesAreShownOnceWhenTheMapOpens) {
    Level::SetCurrent(1);
    const std::vector<Vector3> invaded{{1, 2, 0}, {3, 4, 0}};
    engine.Saves().SaveVector3List(WorldMapKeys::TakenFromPlayerProvs, invaded);

    Open();
    // The stored list is gone as soon as the start has read it, so from here on the positions live
    // in the scene alone until StartMapGame shows them.
    EXPECT_FALSE(engine.Saves().KeyExists(WorldMapKeys::TakenFromPlayerProvs));
    // Under the opening menu the notices wait for the map control.
    EXPECT_TRUE(Notices().GetObject().Children().empty());
    Campaign().StartMapGame();
    const auto& marks = Notices().GetObject().Children();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->GetTransform().Position(), invaded[0]);
    EXPECT_EQ(marks[1]->GetTransform().Position(), invaded[1]);

    // The reload builds a new notice object, so Notices() has to be asked again; the marks
    // reference above belongs to the old scene.
    Reload();
    Campaign().StartMapGame();
    EXPECT_TRUE(Notices().GetObject().Children().empty());
}

TEST_F(CampaignStart, GetAllProvincesFromRegionsKeepsRegionAndProvinceOrder) {
    Level::SetCurrent(1);
    Open();

    // East is passed before West, the reverse of the map, so the result must follow the argument.
    // East fills indices 0 to 2 and West 3 to 6, which makes 7.
    const std::vector<Ref<Region>> regions{&RegionNamed("East"), &RegionNamed("West")};
    const auto all = RegionFractionsSystem::GetAllProvincesFromRegions(regions);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], ProvinceAt("East", 0));
    EXPECT_EQ(all[2], ProvinceAt("East", 2));
    EXPECT_EQ(all[3], ProvinceAt("West", 0));
    EXPECT_EQ(all[6], ProvinceAt("West", 3));
}
