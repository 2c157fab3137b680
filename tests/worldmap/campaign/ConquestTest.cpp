// What the player gains: the frontier of a won battle with the king on its last province, the
// give-flag of a country that lost its last province until the next start, a viking province
// taken without a battle with the income rounded halves to even, and a country broken up.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "autoplay/ScriptedInput.h"
#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SaveStore.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignCamera.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
constexpr int c_vikings = 4;
}  // namespace

class Conquest : public CampaignFixture {
protected:
    // The player's one province in the middle of the area with three enemies around it at
    // growing distances (country 2 owns only its one); the area's fifth province is far behind
    // the first enemy. Elsewhere a viking province and the rest of country 1.
    Conquest() {
        map = {{"Front",
                {{{0, 0}, c_player}, {{1, 0}, 1}, {{-1.2f, 0}, 2}, {{0, 1.4f}, 1}, {{2.2f, 0}, 3}}},
               {"Back", {{{0, -5}, 1}, {{-0.2f, -1.1f}, c_vikings}, {{5, 5}, 3}}}};
        Level::SetCurrent(1);
    }

    // The battle area as the level generator makes it: provinces of the real regions.
    Region& Area(const std::vector<ProvincePtr>& provinces) {
        Region& area = scene().CreateObject("CURRENT_LEVEL_REGION").AddComponent<Region>();
        area.Provinces = provinces;
        return area;
    }
    std::vector<ProvincePtr> Front() { return RegionNamed("Front").Provinces; }

    ProvinceBase* ButtonOn(const ProvincePtr& province) {
        Frames(int(Targets().ProvinceTargets.size()));
        for (const Ref<ProvinceBase>& button : Targets().ProvButtons)
            if (button && button->TargetProvince == province) return button.Get();
        return nullptr;
    }
};

TEST_F(Conquest, AWonBattleGivesEveryEnemyNextToThePlayerWithTheKingOnTheLast) {
    Open();
    const auto front = Front();
    Fraction& player = Campaign().Fractions[c_player];
    front[1]->SetPowerLevel(4);
    front[3]->SetIncomeLevel(2);

    Campaign().TakeRegion(Area(front), player);

    for (int i : {1, 2, 3}) {
        EXPECT_EQ(front[size_t(i)]->Fraction, c_player) << i;
        EXPECT_EQ(front[size_t(i)]->PowerLevel(), 0) << i;
        EXPECT_EQ(front[size_t(i)]->IncomeLevel(), 0) << i;
    }
    // The province behind the first enemy does not touch the player's.
    EXPECT_EQ(front[4]->Fraction, 3);
    EXPECT_EQ(player.Provinces.size(), 4u);
    EXPECT_EQ(Campaign().Fractions[1].Provinces.size(), 1u);
    EXPECT_EQ(player.ProvinceWithKing, front[3]);
    EXPECT_EQ(engine.Saves().LoadString(WorldMapKeys::KingPosition("Player")), "Front 3");

    SaveProvinceSystem::Save();
    Reload();
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(ProvinceAt("Front", size_t(i))->Fraction, c_player) << i;
    EXPECT_EQ(Campaign().Fractions[c_player].ProvinceWithKing, ProvinceAt("Front", 3));
}

TEST_F(Conquest, AWonBattleWritesTheSaveFileOnceForAllItHandsOver) {
    Open();
    CameraToRegion::BlockMove();
    ButtonOn(ProvinceAt("Front", 1))->Check();
    Frames(1);  // the battle begins as the frame's new objects wake
    ASSERT_TRUE(Tamber::Balance::GameManager::Instance->WinRunningBattle());
    Frames(1);
    const int64_t before = engine.Saves().FileWrites();

    Seconds(1);

    const auto front = Front();
    for (int i : {1, 2, 3}) ASSERT_EQ(front[size_t(i)]->Fraction, c_player) << i;
    EXPECT_TRUE(engine.Saves().LoadBool(WorldMapKeys::GiveFlag("Country 2")));
    EXPECT_EQ(engine.Saves().LoadString(WorldMapKeys::KingPosition("Player")), "Front 3");
    EXPECT_EQ(engine.Saves().FileWrites() - before, 1)
        << "three provinces, a king's place, a flag and the records in one write";
}

TEST_F(Conquest, ACountryThatLostItsLastProvinceIsFlaggedUntilTheNextStart) {
    Open();
    const std::string flag = WorldMapKeys::GiveFlag("Country 2");

    Campaign().TakeRegion(Area(Front()), Campaign().Fractions[c_player]);

    EXPECT_TRUE(engine.Saves().LoadBool(flag));
    EXPECT_FALSE(engine.Saves().KeyExists(WorldMapKeys::GiveFlag("Country 1")));
    SaveProvinceSystem::Save();
    Reload();
    EXPECT_FALSE(engine.Saves().LoadBool(flag, true));
}

TEST_F(Conquest, TakeRegionForAFractionOutsideTheListDoesNothing) {
    Open();
    Fraction stranger;

    Campaign().TakeRegion(Area(Front()), stranger);

    EXPECT_EQ(Front()[1]->Fraction, 1);
    EXPECT_TRUE(stranger.Provinces.empty());
}

struct IncomeCase {
    const char* name;
    float income;
    int wantPaid;
};

class VikingCapture : public Conquest, public testing::WithParamInterface<IncomeCase> {};

TEST_P(VikingCapture, TakesTheProvinceWithoutABattleAndPaysTheRoundedIncome) {
    income = GetParam().income;
    Open();
    const ProvincePtr viking = ProvinceAt("Back", 1);
    ASSERT_EQ(viking->Fraction, VikingId());
    ProvinceBase* button = ButtonOn(viking);
    ASSERT_NE(button, nullptr);
    CameraToRegion::BlockMove();

    button->Check();
    Seconds(1);

    EXPECT_FALSE(Tamber::Balance::GameManager::CurrentRegion);
    EXPECT_EQ(Level::Current(), 2);
    EXPECT_EQ(Money::MoneyCount(), Money::c_startMoney + GetParam().wantPaid);
    // The scene was reloaded without its opening move and shows the province as the player's,
    // in the player's colour, with the king on it.
    EXPECT_FALSE(engine.Saves().LoadBool(WorldMapKeys::WasRestart, true));
    EXPECT_FALSE(CameraToRegion::IsCameraZoom);
    const ProvincePtr taken = ProvinceAt("Back", 1);
    EXPECT_NE(taken, viking);
    EXPECT_EQ(taken->Fraction, c_player);
    EXPECT_EQ(taken->ProvinceSprite->color, Campaign().BodyColor(c_player));
    EXPECT_EQ(Campaign().Fractions[c_player].ProvinceWithKing, taken);
}

INSTANTIATE_TEST_SUITE_P(HalvesToEven, VikingCapture,
                         testing::Values(IncomeCase{"TwoAndAHalfPaysTwo", 2.5f, 2},
                                         IncomeCase{"ThreeAndAHalfPaysFour", 3.5f, 4},
                                         IncomeCase{"TenPaysTen", 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Conquest, AProvinceTakenWithoutABattleWritesTheSaveFileOnce) {
    Open();
    const ProvincePtr viking = ProvinceAt("Back", 1);
    ProvinceBase* button = ButtonOn(viking);
    ASSERT_NE(button, nullptr);
    CameraToRegion::BlockMove();
    const int64_t before = engine.Saves().FileWrites();
    const int level = Level::Current();

    button->Check();
    // Up to the frame of the capture, which ends in the reload; the reloaded map starts later.
    for (int frame = 0; frame < 600 && Level::Current() == level; ++frame) Frames(1);

    ASSERT_EQ(Level::Current(), level + 1);
    EXPECT_EQ(engine.Saves().FileWrites() - before, 1)
        << "the land, the king's place and the restart mark in one write";
    Seconds(1);
    EXPECT_EQ(ProvinceAt("Back", 1)->Fraction, c_player);
    EXPECT_EQ(engine.Saves().LoadString(WorldMapKeys::KingPosition("Player")), "Back 1");
}

TEST_F(Conquest, ACaptureStartedDuringTheOpeningMoveStillCompletes) {
    Open();
    ASSERT_TRUE(CameraToRegion::IsCameraZoom);

    ButtonOn(ProvinceAt("Back", 1))->Check();
    Seconds(1);

    EXPECT_EQ(ProvinceAt("Back", 1)->Fraction, c_player);
    EXPECT_EQ(Level::Current(), 2);
}

// A drag of the map cuts the capture's camera move short; the capture still happens.
TEST_F(Conquest, ADragDuringTheCapturesMoveStillCompletesIt) {
    addToScene = [](Scene&, RegionFractionsSystem& campaign) {
        campaign._camera->MainCam->GetObject().AddComponent<RegionMapMovement>()._cameraRectMax = {
            -50, -50, 100, 100};
    };
    Open();
    ProvinceBase* button = ButtonOn(ProvinceAt("Back", 1));
    CameraToRegion::BlockMove();
    GameStateManager::SetState(GameState::Region);

    button->Check();
    ASSERT_TRUE(CameraToRegion::IsCameraZoom);
    ScriptedInput(engine).Drag({300, 300}, {500, 420}, 10);
    Seconds(1);

    EXPECT_EQ(ProvinceAt("Back", 1)->Fraction, c_player);
    EXPECT_EQ(Level::Current(), 2);
    EXPECT_FALSE(CameraToRegion::IsCameraZoom);
}

TEST_F(Conquest, AnyOtherTargetStartsABattleOnTheAreaAroundIt) {
    Open();
    CameraToRegion::BlockMove();

    ButtonOn(ProvinceAt("Front", 1))->Check();
    Frames(1);  // the battle begins as the frame's new objects wake

    ASSERT_TRUE(Tamber::Balance::GameManager::CurrentRegion);
    EXPECT_EQ(Tamber::Balance::GameManager::CurrentRegion->Provinces.front(),
              ProvinceAt("Front", 1));
}

TEST_F(Conquest, BreakingACountryLeavesItsProvincesToNobody) {
    Open();
    Campaign().BreakCountry(Campaign().Fractions[3]);

    EXPECT_TRUE(engine.Saves().LoadBool(WorldMapKeys::GiveFlag("Country 3")));
    Reload();
    EXPECT_EQ(ProvinceAt("Front", 4)->Fraction, -1);
    EXPECT_EQ(ProvinceAt("Back", 2)->Fraction, -1);
    EXPECT_TRUE(Campaign().Fractions[3].Provinces.empty());
    EXPECT_FALSE(Campaign().Fractions[3].MainBall);
}
