// The zombie AI: how much it plans, what it plans from its main province along its own land, what
// it leaves alone (the player's last two provinces, defended provinces, the panacea's visits),
// whom it freezes, and how the AI turn carries the plan out, checked in the stored records after
// the next visit's reload.
#include <gtest/gtest.h>

#include "ZombieFixture.h"
#include "events/NukeSystem.h"
#include "zombies/ProvinceCounterSystem.h"

namespace {

class ZombieAILogicTest : public ZombieFixture {
protected:
    ZombieAILogicTest() { ZombieFractionsHandler::SetZombieIsSpawned(true); }

    // The targets of the fraction's plan, in the turn's order.
    std::vector<ProvincePtr> Planned(int fraction) {
        std::vector<ProvincePtr> all;
        const auto& plan = Logic(fraction).ConquerPlan();
        if (!plan) return all;
        for (const ConquerTree::Branch& branch : plan->Branches())
            all.insert(all.end(), branch.Targets.begin(), branch.Targets.end());
        return all;
    }

    int HeldBy(int fraction) {
        int count = 0;
        for (const Ref<Region>& region : controller->Regions)
            for (const ProvincePtr& province : region->Provinces)
                count += province->Fraction == fraction;
        return count;
    }
};

// The horde's main province in the middle, the player's four provinces around it.
TEST_F(ZombieAILogicTest, PlayerWithFourProvincesNextToZombiesKeepsTwoAfterTheTurnAndReload) {
    AddRegion("Land", {{{0, 0}, c_horde},
                       {{1, 0}, c_player},
                       {{0, 1}, c_player},
                       {{-1, 0}, c_player},
                       {{0, -1}, c_player}});
    StartCampaign();
    Visit();
    EXPECT_EQ(Planned(c_horde).size(), 2u);
    WorldTurn();
    Reload();
    EXPECT_EQ(HeldBy(c_player), 2);
    EXPECT_EQ(HeldBy(c_horde), 3);
}

// Two plans made apart, one per strain on either side of the player's land, each leave the
// player two provinces; the turn still leaves the player two, not none.
TEST_F(ZombieAILogicTest, TwoStrainsInOneTurnNeverTakeThePlayersLastTwoProvinces) {
    Region& horde = AddRegion("Horde", {{{-1, 1}, c_horde}});
    Region& player = AddRegion(
        "Home", {{{0, 0}, c_player}, {{1, 0}, c_player}, {{2, 0}, c_player}, {{3, 0}, c_player}});
    Region& plague = AddRegion("Plague", {{{4, 1}, c_plague}});
    HandMadeMap::Border(horde, player);
    HandMadeMap::Border(plague, player);
    StartCampaign();
    Visit();
    EXPECT_EQ(Planned(c_horde).size() + Planned(c_plague).size(), 4u);
    WorldTurn();
    Reload();
    EXPECT_EQ(HeldBy(c_player), 2);
}

// How many provinces one planning may take, by the zombies' share of the world.
struct LimitCase {
    const char* name;
    int level;
    int zombieProvinces, otherProvinces;
    int want;
};

class PlanLimit : public ZombieAILogicTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(PlanLimit, FollowsTheCurveRoundedHalfToEven) {
    const LimitCase& c = GetParam();
    std::vector<Spot> spots;
    for (int i = 0; i < c.zombieProvinces; ++i) spots.push_back({{float(i), 0}, c_horde});
    for (int i = 0; i < c.otherProvinces; ++i) spots.push_back({{float(i), 5}, c_country});
    AddRegion("Land", spots);
    StartCampaign();
    Logic(c_horde)._agressionLevel = c.level;
    EXPECT_EQ(Logic(c_horde).GetCountProvinceToConquer(), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanLimit,
                         testing::Values(LimitCase{"HalfTheWorld", 17, 10, 10, 8},
                                         LimitCase{"ATenth", 17, 1, 9, 15},
                                         LimitCase{"AllOfIt", 17, 4, 0, 0},
                                         LimitCase{"TwoAndAHalfRoundsDown", 4, 3, 5, 2},
                                         LimitCase{"ThreeAndAHalfRoundsUp", 4, 1, 7, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The horde's main province, an own province east of it and a country's province beyond that:
// the far province is only reached through the own one, which a defence takes out of the tree.
struct DefenceCase {
    const char* name;
    int ownDefence, enemyDefence;
    bool wantFarPlanned, wantNearEnemyPlanned;
};

class DefendedProvince : public ZombieAILogicTest,
                         public testing::WithParamInterface<DefenceCase> {};

TEST_P(DefendedProvince, IsNeitherPlannedNorUsedToExtend) {
    const DefenceCase& c = GetParam();
    Region& land = AddRegion(
        "Land", {{{0, 0}, c_horde}, {{1, 0}, c_horde}, {{2, 0}, c_country}, {{0, 1}, c_country}});
    StartCampaign();
    land.Provinces[1]->SetZombieDefenceTurns(c.ownDefence);
    land.Provinces[3]->SetZombieDefenceTurns(c.enemyDefence);
    Visit();
    EXPECT_EQ(Logic(c_horde).PlanningToConquereOnNextTurn(*land.Provinces[2]), c.wantFarPlanned);
    EXPECT_EQ(Logic(c_horde).PlanningToConquereOnNextTurn(*land.Provinces[3]),
              c.wantNearEnemyPlanned);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefendedProvince,
                         testing::Values(DefenceCase{"NoDefence", 0, 0, true, true},
                                         DefenceCase{"OwnDefended", 2, 0, false, true},
                                         DefenceCase{"EnemyDefended", 0, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A panacea of two visits: no plan and no conquest on either, the counter stored down to 0, and
// the third visit plans as usual.
TEST_F(ZombieAILogicTest, PanaceaOfTwoVisitsStopsPlansAndConquestsForTwoVisits) {
    AddRegion("Land", {{{0, 0}, c_horde}, {{1, 0}, c_vikings}, {{0, 1}, c_vikings}});
    StartCampaign();
    ZombieAILogic::SetPanacea(c_horde, 2);
    for (int visit = 1; visit <= 2; ++visit) {
        Visit();
        EXPECT_FALSE(Logic(c_horde).ConquerPlan()) << "visit " << visit;
        WorldTurn();
        Reload();
        EXPECT_EQ(ZombieAILogic::PanaceaActive(c_horde), 2 - visit);
        EXPECT_EQ(HeldBy(c_horde), 1) << "visit " << visit;
    }
    Visit();
    EXPECT_EQ(Planned(c_horde).size(), 2u);
}

// A country attacked by the plan sits the coming turn out when it is weak or its main province
// is the one attacked.
struct FreezeCase {
    const char* name;
    int countryProvinces;
    bool attackMain;
    bool wantBlocked;
};

class FreezeUnderAttack : public ZombieAILogicTest,
                          public testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeUnderAttack, BlocksWeakCountries) {
    const FreezeCase& c = GetParam();
    // The country's first province faces the horde; the rest lie far away.
    std::vector<Spot> spots{{{0, 0}, c_horde}, {{1, 0}, c_country}};
    for (int i = 1; i < c.countryProvinces; ++i) spots.push_back({{40.f + float(i), 0}, c_country});
    Region& land = AddRegion("Land", spots);
    StartCampaign();
    Frac(c_country).ProvinceWithKing = land.Provinces[c.attackMain ? 1 : 2];
    Visit();
    const std::vector<int>& blocked = ai->BlockedFracs;
    EXPECT_EQ(std::find(blocked.begin(), blocked.end(), c_country) != blocked.end(), c.wantBlocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreezeUnderAttack,
                         testing::Values(FreezeCase{"ThreeProvinces", 3, false, true},
                                         FreezeCase{"FourProvinces", 4, false, false},
                                         FreezeCase{"FourWithItsMainAttacked", 4, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZombieAILogicTest, OutbreakClearedIsReportedOnceAtTheFirstStrikeOfAnEmptyVisit) {
    AddRegion("Land", {{{0, 0}, c_country}, {{1, 0}, c_country}});
    StartCampaign();
    Visit();
    Logic(c_horde).RecalculatePlans();
    Logic(c_plague).RecalculatePlans();
    Logic(c_horde).RecalculatePlans();
    EXPECT_EQ(Reported("zombie_clean"), 1);
    Reload();
    Logic(c_horde).RecalculatePlans();
    EXPECT_EQ(Reported("zombie_clean"), 1);
}

// A strike of the player makes the zombies plan again: their struck main province given to the
// vikings, the king moves to the province left and plans from there, and the arrows follow.
TEST_F(ZombieAILogicTest, StrikeMakesThePlanAgainFromWhatIsLeft) {
    Region& land = AddRegion(
        "Land", {{{0, 0}, c_horde}, {{-1, 0}, c_country}, {{5, 0}, c_horde}, {{6, 0}, c_country}});
    StartCampaign();
    NukeSystem& nuke = scene().CreateObject("Nuke").AddComponent<NukeSystem>();
    Logic(c_horde)._nukeSystem = &nuke;
    Frames(1);
    Visit();
    ASSERT_TRUE(Logic(c_horde).PlanningToConquereOnNextTurn(*land.Provinces[1]));
    land.Provinces[0]->Fraction = c_vikings;
    nuke.OnNuke.Invoke();
    EXPECT_EQ(Frac(c_horde).ProvinceWithKing, land.Provinces[2]);
    EXPECT_FALSE(Logic(c_horde).PlanningToConquereOnNextTurn(*land.Provinces[1]));
    EXPECT_TRUE(Logic(c_horde).PlanningToConquereOnNextTurn(*land.Provinces[3]));
    EXPECT_EQ(MarkersNamed("Arrow"), 2);
}

// The plan made at the start of the visit is what the turn takes, and the next visit finds it
// taken in the stored records, the zombies' king on the last province taken.
TEST_F(ZombieAILogicTest, TurnTakesThePlanAndTheReloadFindsItStored) {
    AddRegion("Land", {{{0, 0}, c_horde}, {{1, 0}, c_country}, {{0, 1}, -1}, {{-1, 0}, c_vikings}});
    StartCampaign();
    Visit();
    const std::vector<ProvincePtr> planned = Planned(c_horde);
    ASSERT_EQ(planned.size(), 3u);
    WorldTurn();
    Reload();
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(RegionAt(0).Provinces[i]->Fraction, c_horde);
    EXPECT_EQ(Frac(c_horde).ProvinceWithKing->id, planned.back()->id);
}

// A key the player took in the battle is skipped: its targets stay with their owners.
TEST_F(ZombieAILogicTest, KeyTakenByThePlayerIsSkippedInTheTurn) {
    Region& land = AddRegion("Land", {{{0, 0}, c_horde},
                                      {{1, 0}, c_horde},
                                      {{2, 0}, c_country},
                                      {{0, 3}, c_player},
                                      {{0, 4}, c_player},
                                      {{0, 5}, c_player}});
    StartCampaign();
    Visit();
    ASSERT_TRUE(Logic(c_horde).PlanningToConquereOnNextTurn(*land.Provinces[2]));
    land.SaveChanges(*land.Provinces[1], c_player);
    WorldTurn();
    EXPECT_EQ(land.Provinces[2]->Fraction, c_country);
    EXPECT_TRUE(Log::Contains("are skipping conquer plans from Land 1"));
}

TEST_F(ZombieAILogicTest, DormantUntilTheOutbreakStarts) {
    ZombieFractionsHandler::SetZombieIsSpawned(false);
    Region& land = AddRegion("Land", {{{0, 0}, c_horde}, {{1, 0}, c_country}});
    StartCampaign();
    Visit();
    WorldTurn();
    EXPECT_FALSE(Logic(c_horde).ConquerPlan());
    EXPECT_EQ(land.Provinces[1]->Fraction, c_country);
}

}  // namespace
