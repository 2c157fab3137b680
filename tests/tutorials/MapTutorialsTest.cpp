// The world map's tutorials in the real "Regions" scene, played with taps: the hand over an
// attack button on the visit after the first battle, gone for good with the first attack tap;
// the province power tutorial with its money, its steps and the touch that ends its first step;
// the nuke tutorial, which comes back at every start of the map on its level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../scenes/RegionsSceneFixture.h"
#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "platform/ui/UiElements.h"
#include "scenes/RegionsScene.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/SkinArray.h"
#include "tutorials/TapConquereTutorial.h"
#include "tutorials/TutorialComp.h"
#include "tutorials/TutorialProvinceUpgrade.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldMapData.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/ProvinceNeibors.h"

using Tamber::Balance::GameManager;

namespace {

// The levels the shell data gives the tutorials.
constexpr int c_handLevel = 1;
constexpr int c_powerLevel = 2;
constexpr int c_nukeLevel = 4;

class MapTutorials : public RegionsSceneFixture {
protected:
    // The map opens at `level`, with that level's start already seen (no gift window).
    void LoadMap(int level) {
        Level::SetCurrent(level);
        engine.Prefs().SetInt("PREV_LEVEL", level);
        engine.Scenes().LoadScene(RegionsScene::Name);
        Frames(2);
        Seconds(1);
    }
    void TapPlay() {
        TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
        ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
    }

    void Click(const std::string& name) {
        const UiElementInfo* element = Shown(name);
        ASSERT_TRUE(element) << name;
        TapScreen(element->screenRect.Center());
    }
    // The text of the step tutorial's panel on screen; empty when none shows.
    std::string Step() {
        const UiElementInfo* text = Shown("TutorialText");
        return text ? text->text : "";
    }
    bool HandShown() { return Shown("Finger") != nullptr; }
    // The camera is brought over an attack button, as a player drags the map there, and it is
    // tapped.
    void TapAttack() {
        const auto* targets =
            engine.GetScene().FindObjectOfType<Tamber::ProceduralLevels::ProvinceNeibors>();
        ASSERT_TRUE(targets);
        ASSERT_FALSE(targets->ProvButtons.empty());
        const Vector3 at = targets->ProvButtons.front()->GetTransform().Position();
        CameraToRegion::PutMainCameraOver(engine, at);
        Frames(1);
        TapScreen(Camera::Main(engine)->WorldToScreenPoint(at).XY());
    }
    ProvinceUpgradeSystem& Provinces() {
        return *engine.GetScene().FindObjectOfType<ProvinceUpgradeSystem>();
    }
    void WaitForCamera() {
        for (int i = 0; i < 600 && CameraToRegion::IsCameraZoom; ++i) Frames(1);
    }
    void PressEscape() {
        engine.GetInput().FeedKey(KeyCode::Escape, true);
        Frames(1);
        engine.GetInput().FeedKey(KeyCode::Escape, false);
        Frames(2);
    }
};

// --- The hand over an attack button ----------------------------------------------------------

struct HandCase {
    const char* name;
    int level;
    bool tappedBefore;
    bool wantHand;
};

class HandOnTheMap : public MapTutorials, public testing::WithParamInterface<HandCase> {};

TEST_P(HandOnTheMap, ShowsOnTheVisitAfterTheFirstBattleUntilTheFirstAttackTap) {
    const HandCase& c = GetParam();
    engine.Saves().SaveBool(TapConquereTutorial::c_passedKey, c.tappedBefore);
    LoadMap(c.level);
    EXPECT_EQ(HandShown(), c.wantHand);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOnTheMap,
    testing::Values(HandCase{"FirstBattleStartsByItself", 0, false, false},
                    HandCase{"VisitAfterTheFirstBattle", c_handLevel, false, true},
                    HandCase{"AttackTappedBefore", c_handLevel, true, false},
                    HandCase{"LaterLevel", c_handLevel + 1, false, false}),
    [](const testing::TestParamInfo<HandCase>& info) { return info.param.name; });

TEST_F(MapTutorials, TheFirstAttackTapTakesTheHandAwayForGood) {
    LoadMap(c_handLevel);
    TapPlay();
    ASSERT_TRUE(HandShown());
    TapAttack();
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(engine.Saves().LoadBool(TapConquereTutorial::c_passedKey, false));
    // The game starts again on the same level: the hand stays away.
    GameManager::CurrentRegion = nullptr;
    LoadMap(c_handLevel);
    EXPECT_FALSE(HandShown());
}

// --- The province power tutorial ---------------------------------------------------------------

class PowerTutorialMoney : public MapTutorials, public testing::WithParamInterface<int> {};

TEST_P(PowerTutorialMoney, SetsTheMoneyToOnePowerLevel) {
    engine.Prefs().SetInt(Money::c_moneyKey, GetParam());
    LoadMap(c_powerLevel);
    EXPECT_EQ(Money::MoneyCount(), TutorialProvinceUpgrade::c_tutorialMoney);
    EXPECT_EQ(Step(), "Click on province!");
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerTutorialMoney, testing::Values(0, 60, 110, 5000));

struct TouchCase {
    const char* name;
    bool heldWhenTheMoveEnds;
    const char* wantStep;
};

class PowerTutorialTouch : public MapTutorials, public testing::WithParamInterface<TouchCase> {};

TEST_P(PowerTutorialTouch, ATouchHeldWhenTheCameraArrivesEndsTheFirstStep) {
    const TouchCase& c = GetParam();
    LoadMap(c_powerLevel);
    ASSERT_EQ(Step(), "Click on province!");
    ASSERT_TRUE(CameraToRegion::IsCameraZoom);
    if (c.heldWhenTheMoveEnds) engine.GetInput().FeedMouseButton(0, true);
    WaitForCamera();
    Frames(1);
    EXPECT_EQ(Step(), c.wantStep);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerTutorialTouch,
                         testing::Values(TouchCase{"Held", true, "Upgrade power!"},
                                         TouchCase{"NotHeld", false, "Click on province!"}),
                         [](const testing::TestParamInfo<TouchCase>& info) {
                             return info.param.name;
                         });

TEST_F(MapTutorials, ThePowerTutorialWalksToTheAttackAndIsPassedByTheBattle) {
    LoadMap(c_powerLevel);
    TapPlay();
    WaitForCamera();
    TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
    Seconds(1);
    ASSERT_EQ(Step(), "Upgrade power!");
    ASSERT_TRUE(Provinces().PanelShown());
    const ProvincePtr chosen = RegionFractionsSystem::Instance->Fractions.front().Provinces.front();
    EXPECT_EQ(Provinces().CurrnetProvince(), chosen);
    Click("ProvincePower");
    EXPECT_EQ(chosen->PowerLevel(), 1);
    EXPECT_EQ(Money::MoneyCount(), TutorialProvinceUpgrade::c_tutorialMoney - 100);
    EXPECT_EQ(Step(), "Attack Enemy!");
    EXPECT_FALSE(Provinces().PanelShown());
    // A later money change does not run the step again: the panel stays closed.
    Money::Add(500);
    Frames(2);
    EXPECT_FALSE(Provinces().PanelShown());
    EXPECT_EQ(Step(), "Attack Enemy!");
    WaitForCamera();
    TapAttack();
    Frames(2);
    ASSERT_TRUE(GameManager::CurrentRegion);
    EXPECT_EQ(Step(), "");
    EXPECT_TRUE(engine.Saves().LoadBool(TutorialComp::PassedKey("TutorialProvinceUpgrade")));
}

// A tap on the province's own marker opens its panel; the step keeps it open.
TEST_F(MapTutorials, ATapOnTheProvincesMarkerLeavesItsPanelOpen) {
    LoadMap(c_powerLevel);
    TapPlay();
    WaitForCamera();
    const ProvincePtr chosen = RegionFractionsSystem::Instance->Fractions.front().Provinces.front();
    TapScreen(Camera::Main(engine)->WorldToScreenPoint(chosen->Pos()).XY());
    Seconds(1);
    EXPECT_EQ(Step(), "Upgrade power!");
    EXPECT_TRUE(Provinces().PanelShown());
    EXPECT_EQ(Provinces().CurrnetProvince(), chosen);
}

// The step points at the panel's power button: however the player closes the panel while the step
// waits (Escape, its Close button, a second tap on the marker), it is back once the key or finger
// is lifted, and the power bought there ends the step.
enum class CloseBy { Escape, CloseButton, MarkerTap };
struct CloseCase {
    const char* name;
    CloseBy by;
};

class PowerStepPanelClosed : public MapTutorials, public testing::WithParamInterface<CloseCase> {};

TEST_P(PowerStepPanelClosed, ThePanelComesBackAndThePowerEndsTheStep) {
    LoadMap(c_powerLevel);
    TapPlay();
    WaitForCamera();
    const ProvincePtr chosen = RegionFractionsSystem::Instance->Fractions.front().Provinces.front();
    const Vector2 marker = Camera::Main(engine)->WorldToScreenPoint(chosen->Pos()).XY();
    TapScreen(marker);
    Seconds(1);
    ASSERT_EQ(Step(), "Upgrade power!");
    ASSERT_TRUE(Provinces().PanelShown());
    switch (GetParam().by) {
        case CloseBy::Escape:
            PressEscape();
            break;
        case CloseBy::CloseButton:
            Click("CloseProvincePanel");
            break;
        case CloseBy::MarkerTap:
            TapScreen(Camera::Main(engine)->WorldToScreenPoint(chosen->Pos()).XY());
            break;
    }
    Seconds(1);
    EXPECT_EQ(Step(), "Upgrade power!");
    ASSERT_TRUE(Provinces().PanelShown());
    EXPECT_EQ(Provinces().CurrnetProvince(), chosen);
    Click("ProvincePower");
    EXPECT_EQ(chosen->PowerLevel(), 1);
    EXPECT_EQ(Step(), "Attack Enemy!");
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerStepPanelClosed,
                         testing::Values(CloseCase{"Escape", CloseBy::Escape},
                                         CloseCase{"CloseButton", CloseBy::CloseButton},
                                         CloseCase{"MarkerTap", CloseBy::MarkerTap}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

// --- Once or at every map start --------------------------------------------------------------

struct ReturnCase {
    const char* name;
    int level;
    const char* firstStep;
    // The nuke is armed and put away before the attack: the battle then ends the tutorial.
    bool armNuke;
    bool wantAgain;
};

class TutorialAfterALostBattle : public MapTutorials,
                                 public testing::WithParamInterface<ReturnCase> {};

// The way back from a lost battle reloads the map on the same level.
TEST_P(TutorialAfterALostBattle, ComesBackOnlyWhenItNeverCountsAsPassed) {
    const ReturnCase& c = GetParam();
    LoadMap(c.level);
    ASSERT_EQ(Step(), c.firstStep);
    TapPlay();
    if (c.armNuke) {
        Click("Nuke");
        Frames(2);
        Click("NukeCancel");
        Frames(2);
    }
    WaitForCamera();
    TapAttack();
    Frames(2);
    GameManager& manager = *GameManager::Instance;
    ASSERT_TRUE(GameManager::CurrentRegion);
    EXPECT_EQ(Step(), "");
    manager.StartRoutine(manager.Lose());
    Seconds(3);
    Click("Continue");
    for (int i = 0; i < 1200 && GameManager::CurrentRegion; ++i) Frames(1);
    Frames(2);
    Seconds(1);
    EXPECT_EQ(Level::Current(), c.level);
    EXPECT_EQ(Step(), c.wantAgain ? c.firstStep : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialAfterALostBattle,
    testing::Values(ReturnCase{"Nuke", c_nukeLevel, "Click to use nuke!", true, true},
                    ReturnCase{"ProvincePower", c_powerLevel, "Click on province!", false, false}),
    [](const testing::TestParamInfo<ReturnCase>& info) { return info.param.name; });

TEST_F(MapTutorials, TheNukeTutorialPointsAtATargetOnceTheNukeIsArmed) {
    LoadMap(c_nukeLevel);
    TapPlay();
    ASSERT_EQ(Step(), "Click to use nuke!");
    EXPECT_FALSE(UiElements::Find(UiElements::List(engine), "MoneyText"));
    Click("Nuke");
    Frames(2);
    EXPECT_EQ(Step(), "Tap on enemy province!");
    EXPECT_TRUE(UiElements::Find(UiElements::List(engine), "TutorialArrow") ||
                UiElements::Find(UiElements::List(engine), "Picture"));
}

// --- The settings while a step shows ------------------------------------------------------------

// The power tutorial's steps follow the player's touches: a settings window opened over them would
// let those touches open the province's panel above it, out of reach of its "Back". While such a
// step shows, neither the Settings button nor Escape opens the window, and the step goes on. The
// nuke tutorial follows only the nuke button and the strike, so the settings come and go over it.
struct SettingsCase {
    const char* name;
    int level;
    // The taps that bring the tutorial to the step, after the map's play control.
    std::vector<const char*> taps;
    const char* step;
    bool locked;
};

class SettingsDuringAStep : public MapTutorials,
                            public testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsDuringAStep, OpenOnlyWhereAStepCannotCoverThem) {
    const SettingsCase& c = GetParam();
    LoadMap(c.level);
    TapPlay();
    WaitForCamera();
    for (const char* tap : c.taps) {
        if (std::string(tap) == "map")
            TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
        else
            Click(tap);
        Seconds(1);
    }
    ASSERT_EQ(Step(), c.step);
    const UiElementInfo* open = Shown("OpenSettings");
    ASSERT_TRUE(open);
    TapScreen(open->screenRect.Center());
    Seconds(1);
    if (c.locked) {
        EXPECT_FALSE(Shown("SettingsBack"));
        PressEscape();
        EXPECT_FALSE(Shown("SettingsBack"));
        EXPECT_NE(Step(), "");
        return;
    }
    ASSERT_TRUE(Shown("SettingsBack"));
    Click("SettingsBack");
    Seconds(1);
    EXPECT_FALSE(Shown("SettingsBack"));
    EXPECT_EQ(Step(), c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDuringAStep,
    testing::Values(
        SettingsCase{"ClickOnProvince", c_powerLevel, {}, "Click on province!", true},
        SettingsCase{"UpgradePower", c_powerLevel, {"map"}, "Upgrade power!", true},
        SettingsCase{"AttackEnemy", c_powerLevel, {"map", "ProvincePower"}, "Attack Enemy!", true},
        SettingsCase{"UseNuke", c_nukeLevel, {}, "Click to use nuke!", false},
        SettingsCase{"NukeTarget", c_nukeLevel, {"Nuke"}, "Tap on enemy province!", false}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

// Once the tutorial is passed the same button opens the settings, and "Back" leaves them.
TEST_F(MapTutorials, TheSettingsOpenAgainOnceTheTutorialIsPassed) {
    engine.Saves().SaveBool(TutorialComp::PassedKey("TutorialProvinceUpgrade"), true);
    LoadMap(c_powerLevel);
    TapPlay();
    ASSERT_EQ(Step(), "");
    Click("OpenSettings");
    Seconds(1);
    ASSERT_TRUE(Shown("SettingsBack"));
    Click("SettingsBack");
    Seconds(1);
    EXPECT_FALSE(Shown("SettingsBack"));
}

}  // namespace
