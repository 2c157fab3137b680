// The way back from a battle: the screen fades, the world map reloads after the AI turn, and an
// interstitial is asked for only when the last ad is more than the spacing ago.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "ads/AdsWork.h"
#include "platform/render/Animator.h"
#include "shell/EndStageController.h"
#include "worldmap/AIGlobalMapManager.h"

using DrovaneGames::DrovaneAds::AdsWork;
using DrovaneGames::DrovaneAds::TimeSinceLastAds;

class EndStage : public ShellFixture {
protected:
    // Both parts sit on one object and the fader is wired by hand. WorldTurn is given the live AI
    // turn, which the controller waits for before it reloads the map.
    EndStage() {
        Load(c_selectionScene);
        scene().CreateObject("AdsWork").AddComponent<AdsWork>();
        SceneObject& object = scene().CreateObject("EndStage");
        fader = &object.AddComponent<Animator>();
        controller = &object.AddComponent<EndStageController>();
        controller->_fader = fader;
        controller->WorldTurn = AIGlobalMapManager::LiveBotTurnAsync;
        // Added after the fixture's own Load, so loads counts only the scene loads that a test
        // causes.
        engine().Scenes().OnSceneLoaded.AddListener([this](const std::string&) { ++loads; });
    }
    // Recognises an ad request by its placement name in the log; whether an ad was shown is not
    // looked at.
    bool Requested(const char* placement) { return Log::Contains(placement); }

    Ref<Animator> fader;
    Ref<EndStageController> controller;
    int loads = 0;
};

TEST_F(EndStage, TheSpacingComesFromTheDesignerData) {
    EXPECT_EQ(controller->InterstitialSpacingSeconds(), 40);
}

struct SpacingCase {
    const char* name;
    int secondsSinceAd;
    bool requested;
};

class AdSpacing : public EndStage, public testing::WithParamInterface<SpacingCase> {};

TEST_P(AdSpacing, RestartWithAdAsksForAnInterstitialOnlyPastTheSpacing) {
    const auto& c = GetParam();
    // Writes the static counter directly, so no test has to wait for the seconds to pass.
    TimeSinceLastAds::Sec = c.secondsSinceAd;
    controller->RestartGameWithAD();
    EXPECT_EQ(Requested(EndStageController::c_backFromBattlePlacement), c.requested);
    // A request sets the counter back to 0 and a skipped one leaves it alone. This is read before
    // any frame runs, so passing time cannot alter it.
    EXPECT_EQ(TimeSinceLastAds::Sec, c.requested ? 0 : c.secondsSinceAd);
    EXPECT_TRUE(fader->IsTriggerSet(EndStageController::c_fadeTrigger));
    // Covers the wait for the turn and the scene load that follows. The map must be reached
    // whether or not an ad was asked for.
    Frames(3);
    EXPECT_EQ(ActiveScene(), c_worldMapScene);
}

TEST_P(AdSpacing, LoadMenuAsksForTheEndOfLevelInterstitialOnlyPastTheSpacing) {
    const auto& c = GetParam();
    TimeSinceLastAds::Sec = c.secondsSinceAd;
    controller->LoadMenu();
    EXPECT_EQ(Requested(EndStageController::c_endLevelPlacement), c.requested);
    EXPECT_EQ(TimeSinceLastAds::Sec, c.requested ? 0 : c.secondsSinceAd);
    EXPECT_TRUE(fader->IsTriggerSet(EndStageController::c_fadeTrigger));
    Frames(3);
    EXPECT_EQ(ActiveScene(), c_worldMapScene);
}

// With the spacing of 40 seconds the comparison is strict: 40 does not ask for an ad, 41 does.
INSTANTIATE_TEST_SUITE_P(Cases, AdSpacing,
                         testing::Values(SpacingCase{"thirty_seconds_after_an_ad", 30, false},
                                         SpacingCase{"exactly_the_spacing", 40, false},
                                         SpacingCase{"just_past_the_spacing", 41, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndStage, RestartReloadsTheWorldMapOnTheNextFrameWithoutAnAd) {
    controller->RestartGame();
    EXPECT_FALSE(Requested(EndStageController::c_backFromBattlePlacement));
    EXPECT_TRUE(controller->IsReturning());
    // RestartGame only starts the way back. No load is pending until the next frame, so the
    // controller is returning before the scene manager knows about it.
    EXPECT_FALSE(engine().Scenes().IsLoadPending());
    Frames(1);
    EXPECT_EQ(ActiveScene(), c_worldMapScene);
    EXPECT_EQ(loads, 1);
}

TEST_F(EndStage, TheWorldMapReloadsOnlyOnceTheAiTurnHasFinished) {
    // With this manager in the scene the AI turn lasts past the first frame. Without it, as in the
    // test above, one frame is enough to reach the map.
    scene().CreateObject("WorldAI").AddComponent<AIGlobalMapManager>();
    controller->RestartGame();
    Frames(1);
    // The turn started on this frame and ends on a later one.
    EXPECT_EQ(ActiveScene(), c_selectionScene);
    EXPECT_FALSE(engine().Scenes().IsLoadPending());
    Frames(1);
    EXPECT_EQ(ActiveScene(), c_worldMapScene);
}

TEST_F(EndStage, ASecondPressOnTheWayBackDoesNotReloadTwice) {
    // All three calls come before any frame runs, so the later two meet a return that has started
    // but not yet loaded anything. Five frames leave time for a wrongly started second load to
    // show up in the count.
    EndStageController::RestartGameCall();
    controller->RestartGame();
    controller->LoadMenu();
    Frames(5);
    EXPECT_EQ(loads, 1);
}
