// Region links at the campaign start: who gets both ends (the table of the link rule), the lock
// or open sign at each end, the stored owner, the loser's king, the trade between the player and
// the zombies at every start, a tap on a link, and an end that names no province.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignCamera.h"
#include "worldmap/RegionLinker.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldMapKeys.h"

namespace {
constexpr int c_player = CampaignFixture::c_player;
constexpr int c_ai = 5, c_otherAi = 6, c_zombie = 67, c_otherZombie = 68, c_nobody = -1;
}  // namespace

class LinkFixture : public CampaignFixture {
protected:
    LinkFixture() { countries = c_otherZombie; }

    // End A is province 0 of "Home", followed by the player's other provinces; end B is
    // province 0 of "Island", with a second province of its owner beside it.
    void MakeMap(int ownerA, int ownerB, int otherPlayerProvinces) {
        std::vector<Spot> home{{{0, 0}, ownerA}};
        for (int i = 0; i < otherPlayerProvinces; ++i)
            home.push_back({{0, -1.f - float(i)}, c_player});
        map = {{"Home", home}, {"Island", {{{20, 0}, ownerB}, {{21, 0}, ownerB}}}};
        links = {{"Home", 0, "Island", 0}};
    }
    std::string OwnerKey() const { return WorldMapKeys::LinkOwner("Home 0", "Island 0"); }
    void StoreOwner(int owner) { engine.Saves().SaveInt(OwnerKey(), owner); }
    int StoredOwner() { return engine.Saves().LoadInt(OwnerKey(), -100); }
    int OwnerOfA() { return ProvinceAt("Home", 0)->Fraction; }
    int OwnerOfB() { return ProvinceAt("Island", 0)->Fraction; }
    bool ShowsOpen() {
        const RegionLinker& link = Link(0);
        const bool open = link.ProvA.Open->ActiveSelf() && link.ProvB.Open->ActiveSelf();
        const bool locked = link.ProvA.Lock->ActiveSelf() && link.ProvB.Lock->ActiveSelf();
        EXPECT_NE(open, locked);
        return open;
    }
};

struct LinkCase {
    const char* name;
    int level, ownerA, ownerB, storedOwner, otherPlayerProvinces;
    int wantOwner;  // of both ends, or c_nobody when the ends keep their owners
    int wantStored;
    bool wantOpen;
};

class LinkRule : public LinkFixture, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkRule, HandsBothEndsToOneOwner) {
    const LinkCase& c = GetParam();
    MakeMap(c.ownerA, c.ownerB, c.otherPlayerProvinces);
    Level::SetCurrent(c.level);
    StoreOwner(c.storedOwner);

    Open();

    EXPECT_EQ(OwnerOfA(), c.wantOwner == c_nobody ? c.ownerA : c.wantOwner);
    EXPECT_EQ(OwnerOfB(), c.wantOwner == c_nobody ? c.ownerB : c.wantOwner);
    EXPECT_EQ(StoredOwner(), c.wantStored);
    EXPECT_EQ(ShowsOpen(), c.wantOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkRule,
    testing::Values(
        LinkCase{"AiAndPlayerGoesToThePlayer", 2, c_player, c_ai, -1, 2, c_player, c_player, true},
        LinkCase{"PlayerOnEndBTakesEndA", 3, c_ai, c_player, -1, 2, c_player, c_player, true},
        LinkCase{"NothingChangesAtLevelOne", 1, c_player, c_ai, -1, 2, c_nobody, -1, false},
        LinkCase{"LevelOneShowsTheStoredOwner", 1, c_player, c_ai, c_player, 2, c_nobody, c_player,
                 true},
        LinkCase{"ZombiesLoseTheLinkTheyHeld", 2, c_player, c_zombie, c_zombie, 4, c_player,
                 c_player, true},
        LinkCase{"PlayerLosesTheLinkHeHeld", 2, c_player, c_zombie, c_player, 4, c_zombie, c_zombie,
                 false},
        LinkCase{"AWeakPlayerKeepsTheLink", 2, c_player, c_zombie, c_player, 0, c_player, c_player,
                 true},
        LinkCase{"ZombiesTakeALinkFromACountry", 2, c_ai, c_otherZombie, -1, 2, c_otherZombie,
                 c_otherZombie, false},
        LinkCase{"TwoCountriesLeaveItAlone", 4, c_ai, c_otherAi, -1, 2, c_nobody, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkFixture, PlayerAndZombiesTradeTheLinkAtEveryStart) {
    MakeMap(c_player, c_zombie, 4);
    Level::SetCurrent(2);
    StoreOwner(c_zombie);

    Open();
    EXPECT_EQ(OwnerOfB(), c_player);
    engine.Saves().SaveBool(WorldMapKeys::WasRestart, true);
    Reload();

    EXPECT_EQ(OwnerOfA(), c_zombie);
    EXPECT_EQ(OwnerOfB(), c_zombie);
    EXPECT_EQ(StoredOwner(), c_zombie);
}

TEST_F(LinkFixture, AKingOnTheLostEndMovesToAnotherOfItsProvinces) {
    MakeMap(c_player, c_ai, 2);
    Level::SetCurrent(2);
    engine.Saves().SaveString(WorldMapKeys::KingPosition("Country 5"), "Island 0");

    Open();

    const Fraction& loser = Campaign().Fractions[c_ai];
    EXPECT_EQ(loser.ProvinceWithKing, ProvinceAt("Island", 1));
    EXPECT_EQ(loser.Provinces.size(), 1u);
    ASSERT_TRUE(loser.MainBall);
    // The player gained the end once, in its list and in the stored record.
    const auto& playerProvinces = Campaign().Fractions[c_player].Provinces;
    EXPECT_EQ(std::count(playerProvinces.begin(), playerProvinces.end(), ProvinceAt("Island", 0)),
              1);
}

TEST_F(LinkFixture, ATapOnAPlayersLinkPutsTheKingOnTheFarEnd) {
    MakeMap(c_player, c_player, 2);
    Level::SetCurrent(2);
    engine.Saves().SaveString(WorldMapKeys::KingPosition("Player"), "Home 1");
    Open();
    CameraToRegion::BlockMove();
    GameStateManager::SetState(GameState::Region);

    Link(0).Check();

    EXPECT_EQ(Campaign().Fractions[c_player].ProvinceWithKing, ProvinceAt("Island", 0));
    EXPECT_TRUE(CameraToRegion::IsCameraZoom);
    Seconds(2);
    const Vector3 camera = Campaign()._camera->MainCam->GetTransform().Position();
    EXPECT_NEAR(camera.x, 20, 1e-3);
}

TEST_F(LinkFixture, AnEndOutsideItsRegionIsReportedWhenTheMapIsReady) {
    MakeMap(c_player, c_ai, 2);
    links = {{"Home", 0, "Island", 7}};
    Level::SetCurrent(1);

    Open();
    Frames(5);

    EXPECT_TRUE(Log::Contains("Id out of province array", LogLevel::Error));
}
