// The ad manager over fake adapter components: the road of a rewarded request through a shown
// ad, a substitute interstitial, the long load and the plain close; interstitials resolved at
// once; the single current request and the single manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsWork.h"
#include "ads/FakeAdComponents.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"

namespace {
using namespace DrovaneGames::DrovaneAds;
using namespace AdFakes;
using Lines = std::vector<std::string>;

// The defaults leave only the plain road open: a rewarded ad or nothing. Each test switches on the
// one fallback it is about.
struct Switches {
    bool useRewarded = true;
    bool allowCrossAd = false;
    bool longLoad = false;
};

class AdsWorkTest : public EngineFixture {
protected:
    // Builds the manager beside its fakes and keeps pointers to them for the test to steer. The
    // construction scope holds back the manager's start-up, so the switches set after AddComponent
    // are in place when it runs.
    AdsWork& MakeManager(Switches s = {}) {
        Scene::ConstructionScope scope(scene());
        SceneObject& object = scene().CreateObject("AdsWork");
        adapter = &object.AddComponent<FakeAdapter>();
        rewarded = &object.AddComponent<FakeRewarded>();
        interstitial = &object.AddComponent<FakeInterstitial>();
        analytic = &object.AddComponent<FakeAnalytic>();
        loadingScreen = &scene().CreateObject("Loading", &object);
        loadingScreen->SetActive(false);
        AdsWork& work = object.AddComponent<AdsWork>();
        work.UseRewarded = s.useRewarded;
        work.AllowCrossAd = s.allowCrossAd;
        work.AllowRewadedLongLoad = s.longLoad;
        work.SetLoadingScreen(loadingScreen);
        return work;
    }
    // A request whose every callback writes its name and the placement to `log`.
    std::shared_ptr<AdRequest> Request(const std::string& placement) {
        // The placement is captured by copy, so two requests in one test can be told apart in the
        // shared log.
        auto request = std::make_shared<AdRequest>(placement);
        request->OnClose += [this, placement] { log.push_back("close " + placement); };
        request->OnDisplay += [this, placement] { log.push_back("display " + placement); };
        request->OnReward += [this, placement] { log.push_back("reward " + placement); };
        request->OnNotWaited += [this, placement] { log.push_back("not waited " + placement); };
        return request;
    }

    // Not owned: the scene's objects hold these. They are null until a test builds its manager,
    // and a test that builds its own sets only those it uses.
    FakeAdapter* adapter = nullptr;
    FakeRewarded* rewarded = nullptr;
    FakeInterstitial* interstitial = nullptr;
    FakeAnalytic* analytic = nullptr;
    SceneObject* loadingScreen = nullptr;
    Lines log;
};

// An ad is loaded on purpose, to show that the switch alone decides and the ad is left unused.
TEST_F(AdsWorkTest, WithoutRewardedAdsClosesThenRewardsAtOnce) {
    AdsWork& work = MakeManager({.useRewarded = false});
    rewarded->loaded = true;
    work.CallReward(Request("nuke_reward"));
    EXPECT_EQ(log, (Lines{"close nuke_reward", "reward nuke_reward"}));
    EXPECT_TRUE(rewarded->shown.empty());
    EXPECT_EQ(work.CurrentAd(), nullptr);
}

// The request stays current from the display to the close, and only then is the manager free for
// another. The fake ends the ad when told to, so the test can look at the state in between.
TEST_F(AdsWorkTest, LoadedRewardedAdIsShownAndHoldsTheRequestUntilItCloses) {
    AdsWork& work = MakeManager();
    rewarded->loaded = true;
    auto request = Request("chest_reward");
    work.CallReward(request);
    EXPECT_EQ(log, (Lines{"display chest_reward"}));
    EXPECT_EQ(analytic->lines, (Lines{"available chest_reward success"}));
    EXPECT_EQ(work.CurrentAd(), request);
    rewarded->Finish(true);
    EXPECT_EQ(log, (Lines{"display chest_reward", "reward chest_reward", "close chest_reward"}));
    EXPECT_EQ(work.CurrentAd(), nullptr);
}

// A substitute is allowed but none is loaded, and the long load is off, so every road is shut and
// the close is all that is left.
TEST_F(AdsWorkTest, NothingToShowClosesWithoutReward) {
    AdsWork& work = MakeManager({.allowCrossAd = true});
    work.CallReward(Request("reward_bonus"));
    EXPECT_EQ(log, (Lines{"close reward_bonus"}));
    EXPECT_EQ(work.CurrentAd(), nullptr);
}

TEST_F(AdsWorkTest, SubstituteInterstitialGrantsTheRewardBeforeTheFormerClose) {
    AdsWork& work = MakeManager({.allowCrossAd = true});
    interstitial->loaded = true;
    work.CallReward(Request("nuke_reward"));
    EXPECT_EQ(interstitial->shown, (Lines{"nuke_reward"}));
    // Finishing with false still brings the reward: for a substitute it is the close of the
    // interstitial that grants it, not the result passed here.
    interstitial->Finish(false);
    EXPECT_EQ(log, (Lines{"display nuke_reward", "reward nuke_reward", "close nuke_reward"}));
    EXPECT_EQ(work.CurrentAd(), nullptr);
}

// Being loaded is not enough. When the show itself is refused, neither display nor reward may run,
// since the player saw no ad.
TEST_F(AdsWorkTest, RefusedSubstituteClosesWithoutReward) {
    AdsWork& work = MakeManager({.allowCrossAd = true});
    interstitial->loaded = true;
    interstitial->refuse = true;
    work.CallReward(Request("nuke_reward"));
    EXPECT_EQ(log, (Lines{"close nuke_reward"}));
}

// Nothing is called back while the request waits, but it already counts as current. The finished
// load is what replays it, and the loading screen goes away once the ad is shown.
TEST_F(AdsWorkTest, LongLoadWaitsOnTheLoadingScreenAndReplaysTheRequest) {
    AdsWork& work = MakeManager({.longLoad = true});
    auto request = Request("lootBox_reward");
    work.CallReward(request);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(loadingScreen->ActiveSelf());
    EXPECT_EQ(work.CurrentAd(), request);
    rewarded->Load();
    EXPECT_EQ(rewarded->shown, (Lines{"lootBox_reward"}));
    EXPECT_FALSE(loadingScreen->ActiveSelf());
    rewarded->Finish(true);
    EXPECT_EQ(log,
              (Lines{"display lootBox_reward", "reward lootBox_reward", "close lootBox_reward"}));
}

// The first load replays the request and the show is refused, so the wait must go on with the same
// request instead of closing it. The second load replays it again; one display in the log shows
// that the refused try left no trace.
TEST_F(AdsWorkTest, AReplayRefusedAgainKeepsWaitingOnTheLoadingScreen) {
    AdsWork& work = MakeManager({.longLoad = true});
    auto request = Request("lootBox_reward");
    work.CallReward(request);
    rewarded->refuse = true;
    rewarded->Load();
    EXPECT_TRUE(loadingScreen->ActiveSelf());
    EXPECT_EQ(work.CurrentAd(), request);
    rewarded->refuse = false;
    rewarded->Load();
    EXPECT_EQ(rewarded->shown, (Lines{"lootBox_reward"}));
    EXPECT_FALSE(loadingScreen->ActiveSelf());
    rewarded->Finish(true);
    EXPECT_EQ(log,
              (Lines{"display lootBox_reward", "reward lootBox_reward", "close lootBox_reward"}));
}

// The first request is dropped without a callback, not even a close. Keeping it in a variable
// matters: its callbacks are still alive, so their absence from the log proves that they were not
// run.
TEST_F(AdsWorkTest, SecondRequestDuringALongLoadDropsTheFirstSilently) {
    AdsWork& work = MakeManager({.longLoad = true});
    auto first = Request("first");  // its caller still holds it
    work.CallReward(first);
    auto second = Request("second");
    work.CallReward(second);
    EXPECT_EQ(work.CurrentAd(), second);
    rewarded->Load();
    EXPECT_EQ(rewarded->shown, (Lines{"second"}));
    rewarded->Finish(true);
    EXPECT_EQ(log, (Lines{"display second", "reward second", "close second"}));
}

// Giving up runs "not waited" alone, with no close after it. The load that finishes later must not
// start an ad the player no longer waits for.
TEST_F(AdsWorkTest, GivingUpTheWaitRunsNotWaitedAndForgetsTheReplay) {
    AdsWork& work = MakeManager({.longLoad = true});
    work.CallReward(Request("chest_reward"));
    work.CloseLoading();
    EXPECT_EQ(log, (Lines{"not waited chest_reward"}));
    EXPECT_FALSE(loadingScreen->ActiveSelf());
    EXPECT_EQ(work.CurrentAd(), nullptr);
    rewarded->Load();
    EXPECT_TRUE(rewarded->shown.empty());
}

// An interstitial is loaded and still not shown: the call runs the close before it returns and
// leaves no current request behind.
TEST_F(AdsWorkTest, InterstitialReturnsWithItsCloseRun) {
    AdsWork& work = MakeManager({.allowCrossAd = true});
    interstitial->loaded = true;
    work.CallInterstitial(Request("back_from_battle"));
    EXPECT_EQ(log, (Lines{"close back_from_battle"}));
    EXPECT_TRUE(interstitial->shown.empty());
    EXPECT_EQ(work.CurrentAd(), nullptr);
}

// A close frees the manager only if it belongs to the current request. Otherwise the late close of
// the first would drop the second while it is still waiting.
TEST_F(AdsWorkTest, LateCloseOfAnEarlierRequestKeepsTheCurrentOne) {
    AdsWork& work = MakeManager({.longLoad = true});
    auto first = Request("first");
    work.CallReward(first);
    auto second = Request("second");
    work.CallReward(second);
    first->OnClose.Invoke();
    EXPECT_EQ(work.CurrentAd(), second);
}

// The long load keeps the first request current, so setting another over it has to throw. The
// error is caught by hand in order to check its text. Setting null is allowed even while a request
// is held.
TEST_F(AdsWorkTest, SettingACurrentRequestOverAnotherIsAnError) {
    AdsWork& work = MakeManager({.longLoad = true});
    work.CallReward(Request("waiting"));
    try {
        work.SetCurrentAd(Request("other"));
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Current ad request not null");
    }
    EXPECT_NO_THROW(work.SetCurrentAd(nullptr));
}

// The manager has started by the time it is built, so the explicit Init is a second call and must
// not initialise the adapter again.
TEST_F(AdsWorkTest, StartsOnceAndSurvivesSceneLoads) {
    AdsWork& work = MakeManager();
    EXPECT_EQ(AdsWork::Manager.Get(), &work);
    EXPECT_EQ(adapter->inits, 1);
    work.Init();
    EXPECT_EQ(adapter->inits, 1);
    EXPECT_TRUE(work.GetObject().IsPersistent());
    EXPECT_EQ(work.EndLevelAd()->PlacementName, "end_level_interstitial");
}

TEST_F(AdsWorkTest, ALaterManagerDestroysItself) {
    AdsWork& first = MakeManager();
    SceneObject* second = nullptr;
    {
        Scene::ConstructionScope scope(scene());
        second = &scene().CreateObject("AdsWork 2");
        second->AddComponent<AdsWork>();
    }
    // The Ref is taken while the object still exists, because the raw pointer cannot tell whether
    // it was destroyed. One frame is enough for the removal, and the first manager stays
    // registered.
    const Ref<SceneObject> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdsWork::Manager.Get(), &first);
}

TEST_F(AdsWorkTest, LateInitWaitsBeforeStarting) {
    SceneObject* object;
    AdsWork* work;
    {
        Scene::ConstructionScope scope(scene());
        object = &scene().CreateObject("AdsWork");
        adapter = &object->AddComponent<FakeAdapter>();
        work = &object->AddComponent<AdsWork>();
        // Set inside the scope, before start-up runs; set after it, the manager would already have
        // started.
        work->LateInit = true;
    }
    EXPECT_FALSE(work->IsInit());
    // Game time stands still from here on, so the start can come only if the delay is counted in
    // unscaled time.
    engine.GetTime().timeScale = 0;  // the consent panel may hold game time still
    Seconds(1);
    EXPECT_TRUE(work->IsInit());
    EXPECT_EQ(adapter->inits, 1);
}
}  // namespace
