// What the player sees of the zombie front and how a province is defended: the threat arrows,
// the zombie defence of the province panel, the countdown of defences across map visits with
// their fortifications, and the zombie directory's questions.
#include <gtest/gtest.h>

#include "ZombieFixture.h"
#include "zombies/ProvinceCounterSystem.h"
#include "zombies/ZombieDefenceUpgrade.h"

namespace {

class ZombieFrontTest : public ZombieFixture {
protected:
    ZombieFrontTest() { ZombieFractionsHandler::SetZombieIsSpawned(true); }

    ZombieDefenceUpgrade& MakeDefence() {
        auto& upgrade = scene().CreateObject("Defence").AddComponent<ZombieDefenceUpgrade>();
        upgrade._zFractionsHandler = handler;
        return upgrade;
    }

    // The horde's main province with five provinces of the player around it, all in reach.
    Region& FivePlayerProvincesNextToTheHorde() {
        return AddRegion("Land", {{{0, 0}, c_horde},
                                  {{1, 0}, c_player},
                                  {{0, 1}, c_player},
                                  {{-1, 0}, c_player},
                                  {{0, -1}, c_player},
                                  {{1, 1}, c_player}});
    }

    // The player's provinces' defence turns, in region order.
    std::vector<int> DefenceTurns() {
        std::vector<int> turns;
        for (const ProvincePtr& province : RegionAt(0).Provinces)
            if (province->Fraction == c_player) turns.push_back(province->ZombieDefenceTurns());
        return turns;
    }
};

struct FlipCase {
    const char* name;
    float fromX, toX;
    float wantYScale;
};

class ArrowFlip : public ZombieFrontTest, public testing::WithParamInterface<FlipCase> {};

TEST_P(ArrowFlip, TurnsTheTextureByDirection) {
    const FlipCase& c = GetParam();
    SceneObject& object = scene().CreateObject("Arrow");
    auto& arrow = object.AddComponent<AggressionArrow>();
    auto& line = object.AddComponent<LineRenderer>();
    arrow._lineRenderer = &line;
    arrow.SetLine({c.fromX, 1, 0}, {c.toX, 3, 0});
    EXPECT_EQ(line.material.textureScale.y, c.wantYScale);
    ASSERT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(1), (Vector3{(c.fromX + c.toX) / 2, 2, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowFlip,
                         testing::Values(FlipCase{"Westwards", 5, 2, 1},
                                         FlipCase{"Eastwards", 2, 5, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZombieFrontTest, ArrowTextureScrollsAndStartsOverPastItsWrap) {
    SceneObject& object = scene().CreateObject("Arrow");
    auto& arrow = object.AddComponent<AggressionArrow>();
    auto& line = object.AddComponent<LineRenderer>();
    arrow._lineRenderer = &line;
    arrow._animationSpeed = 30;
    Seconds(1);
    EXPECT_LT(line.material.textureOffset.x, -20);
    Seconds(3);
    EXPECT_GT(line.material.textureOffset.x, AggressionArrow::c_offsetWrap);
    EXPECT_EQ(line.material.textureOffset.x, arrow.XOffset());
}

TEST_F(ZombieFrontTest, PlanIsDrawnAsOneArrowPerTargetAmongTheMapMarkers) {
    FivePlayerProvincesNextToTheHorde();
    StartCampaign();
    Visit();
    EXPECT_EQ(MarkersNamed("Arrow"), 3);
    display->Clear();
    EXPECT_EQ(MarkersNamed("Arrow"), 0);
}

// The panel shows the defence for a threatened or a defended province; only an undefended one
// may be bought.
struct PanelCase {
    const char* name;
    bool threatened;
    int turns;
    bool wantShown, wantBuyable;
};

class DefenceInThePanel : public ZombieFrontTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(DefenceInThePanel, ShowsAndSells) {
    const PanelCase& c = GetParam();
    // A far province of the player is out of the horde's reach.
    Region& land = AddRegion("Land", {{{0, 0}, c_horde},
                                      {{1, 0}, c_player},
                                      {{0, 1}, c_player},
                                      {{-1, 0}, c_player},
                                      {{40, 0}, c_player}});
    const ProvincePtr province = land.Provinces[c.threatened ? 1 : 4];
    StartCampaign();
    Visit();
    province->SetZombieDefenceTurns(c.turns);
    ZombieDefenceUpgrade& upgrade = MakeDefence();
    upgrade.Target = province;
    EXPECT_EQ(upgrade.NeedShow(), c.wantShown);
    EXPECT_EQ(upgrade.Condition(), c.wantBuyable);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefenceInThePanel,
                         testing::Values(PanelCase{"Threatened", true, 0, true, true},
                                         PanelCase{"Safe", false, 0, false, true},
                                         PanelCase{"Defended", false, 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bought on a threatened province: it leaves the plan, the coming turn passes it by, its arrow
// stays until the next plan, and the next visit finds its three turns stored.
TEST_F(ZombieFrontTest, BoughtDefenceKeepsTheProvinceThroughTheTurn) {
    Region& land = FivePlayerProvincesNextToTheHorde();
    StartCampaign();
    Visit();
    const ProvincePtr threatened = land.Provinces[1];
    ASSERT_TRUE(handler->ZombiesPlanningToConquereOnNextTurn(*threatened));
    ZombieDefenceUpgrade& upgrade = MakeDefence();
    upgrade.Target = threatened;
    int protectedCalls = 0;
    upgrade.OnProvinceProtected.AddListener([&](const Province&) { ++protectedCalls; });
    upgrade.OnUpgrade();
    EXPECT_EQ(protectedCalls, 1);
    EXPECT_FALSE(handler->ZombiesPlanningToConquereOnNextTurn(*threatened));
    EXPECT_EQ(MarkersNamed("Arrow"), 3);
    WorldTurn();
    Reload();
    EXPECT_EQ(RegionAt(0).Provinces[1]->Fraction, c_player);
    EXPECT_EQ(RegionAt(0).Provinces[1]->ZombieDefenceTurns(),
              ZombieDefenceUpgrade::c_defenceForNTurns);
}

// Five provinces defended at once, as the super defence does: five forts at once; the next two
// visits count down and show a fort on each again; the third finds them open to the zombies.
TEST_F(ZombieFrontTest, DefenceOfFiveProvincesCountsDownAcrossVisits) {
    FivePlayerProvincesNextToTheHorde();
    StartCampaign();
    for (const ProvincePtr& province : Frac(c_player).Provinces) {
        handler->ProtectProvinceFromAllZombies(*province);
        province->SetZombieDefenceTurns(3);
        province->ParentRegion->SaveData.IsDirty = true;
    }
    forts->DrawFortification();
    EXPECT_EQ(MarkersNamed("Fort"), 5);
    SaveProvinceSystem::Save();
    struct VisitWant {
        int turns;
        int forts;
        size_t planned;
    };
    for (const VisitWant want : {VisitWant{2, 5, 0}, VisitWant{1, 5, 0}, VisitWant{0, 0, 3}}) {
        Reload();
        Visit();
        EXPECT_EQ(DefenceTurns(), std::vector<int>(5, want.turns)) << want.turns;
        EXPECT_EQ(MarkersNamed("Fort"), want.forts) << want.turns;
        EXPECT_EQ(size_t(Logic(c_horde).ConquerPlan()->TargetCount()), want.planned) << want.turns;
        SaveProvinceSystem::Save();
    }
}

TEST_F(ZombieFrontTest, CountdownRunsOncePerVisit) {
    Region& land = FivePlayerProvincesNextToTheHorde();
    StartCampaign();
    land.Provinces[1]->SetZombieDefenceTurns(3);
    Visit();
    Visit();
    EXPECT_EQ(land.Provinces[1]->ZombieDefenceTurns(), 2);
    EXPECT_EQ(MarkersNamed("Fort"), 1);
}

TEST_F(ZombieFrontTest, DirectoryFindsTheZombiesProvincesAndAFractionThatOwnsSome) {
    AddRegion("Land", {{{0, 0}, c_plague}, {{1, 0}, c_plague}, {{5, 0}, c_country}});
    StartCampaign();
    EXPECT_EQ(handler->GetAllZombieProvinces(-1).size(), 2u);
    EXPECT_TRUE(handler->GetAllZombieProvinces(c_horde).empty());
    EXPECT_EQ(handler->GetRandomZombieFractionID(), c_plague);
    EXPECT_EQ(ZombieFractionsHandler::GetRandomZombieFractionIDFromStaticList(), c_plague);
    EXPECT_EQ(ProvinceCounterSystem::AllProvincesCount(), 3);
    EXPECT_EQ(ProvinceCounterSystem::PlayerProvincesCount(), 0);
}

TEST_F(ZombieFrontTest, NoZombieFractionToDrawWhenNoneOwnsAProvince) {
    AddRegion("Land", {{{0, 0}, c_country}});
    StartCampaign();
    EXPECT_EQ(handler->GetRandomZombieFractionID(), -1);
    EXPECT_EQ(ZombieFractionsHandler::GetRandomZombieFractionIDFromStaticList(), -1);
}

}  // namespace
