// Both adapters over the stand-in ad SDK, as the boot scene sets them up: a rewarded ad from
// request to close, what reaches analytics, the direct adapter's load retries, the shipped ad
// settings, and the console commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ads/AdConsoleCommands.h"
#include "ads/AdsSettings.h"
#include "ads/AdsWork.h"
#include "ads/AttachAdAdapter.h"
#include "ads/RewardButtonStatus.h"
#include "analytics/AnalyticsFixture.h"
#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/services/StandInAdMediation.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"

namespace {
using namespace DrovaneGames::DrovaneAds;
using Lines = std::vector<std::string>;

// The key is 86 characters long and each unit ID 16, the same lengths the shipped settings are
// checked for at the end. The three IDs differ, so a test can tell which unit an event belongs to.
AdsSettings TestSettings() {
    AdsSettings s;
    s.SdkKey = std::string(86, 'k');
    s.RewardedUnitId = "00000000000000a1";
    s.InterstitialUnitId = "00000000000000b2";
    s.BannerUnitId = "00000000000000c3";
    return s;
}

// An aggregate, so a derived fixture names only the fields it changes and keeps the defaults of
// the rest.
struct SdkSetup {
    AdShowPolicy policy = AdShowPolicy::Watch;
    std::string adapter = "Hexafold";
};

class AdapterTest : public AnalyticsFixture {
protected:
    // The settings are filled by ConfigureServices first and the test's own values are written
    // after it, so these win over anything it puts in the same fields. The setup is captured by
    // copy, as the lambda must not depend on the constructor's parameter.
    explicit AdapterTest(SdkSetup setup = {})
        : AnalyticsFixture([setup](ServiceSettings& s) {
              AdsSettings settings = TestSettings();
              settings.Adapter = setup.adapter;
              settings.ConfigureServices(s);
              s.ads.policy = setup.policy;
              // These times set the rhythm of the tests: one second of play is enough for a load
              // of 0.5 s, and three more cover a whole ad of 2 s.
              s.ads.loadLatencySeconds = 0.5;
              s.ads.rewardedSeconds = 2;
              s.ads.revenuePerAd = 0.25;
              s.ads.networkName = "Net";
          }),
          _adapter(setup.adapter) {}

    // The boot scene's ad manager with one adapter; with the publisher adapter the kit's terms
    // are accepted, which starts the SDK.
    AdsWork& Boot() { return Boot(_adapter); }
    // The adapter goes onto the object before the manager, and both are built inside one
    // construction scope. The result of attaching is kept in a field instead of being asserted
    // here, because one test boots with an adapter name that must be refused.
    AdsWork& Boot(const std::string& adapter) {
        Scene::ConstructionScope scope(scene());
        SceneObject& object = scene().CreateObject("AdsWork");
        AdsSettings settings = TestSettings();
        settings.Adapter = adapter;
        attached = AttachAdAdapter(object, settings);
        AdsWork& work = object.AddComponent<AdsWork>();
        if (adapter == "Hexafold") {
            services().publisher->ShowTermsDialog();
            services().publisher->AcceptTerms();
        }
        return work;
    }
    // The callbacks write bare words without the placement, so the log shows the order of events
    // for tests that make one request. They capture the fixture, which therefore has to outlive
    // the request.
    std::shared_ptr<AdRequest> Request(const std::string& placement) {
        auto request = std::make_shared<AdRequest>(placement);
        request->OnClose += [this] { log.push_back("close"); };
        request->OnDisplay += [this] { log.push_back("display"); };
        request->OnReward += [this] { log.push_back("reward"); };
        request->OnNotWaited += [this] { log.push_back("not waited"); };
        return request;
    }
    // The cast is to a reference, so a different ad service would throw std::bad_cast instead of
    // giving a null pointer.
    StandInAdMediation& Sdk() { return dynamic_cast<StandInAdMediation&>(*services().ads); }
    void Play(double seconds) { engine.RunSeconds(seconds); }

    Lines log;
    bool attached = false;

private:
    std::string _adapter;
};

// The ad is ready after 0.5 s, so it is loaded when the first second ends. The display callback
// runs inside CallReward, before any more time passes; reward and close need the ad's 2 s to run
// out.
TEST_F(AdapterTest, PublisherAdapterShowsARewardedAdAndCountsIt) {
    AdsWork& work = Boot();
    Play(1);
    ASSERT_TRUE(work.IsRewardLoaded());
    work.CallReward(Request("nuke_reward"));
    EXPECT_EQ(log, (Lines{"display"}));
    Play(3);
    EXPECT_EQ(log, (Lines{"display", "reward", "close"}));
    EXPECT_EQ(work.CurrentAd(), nullptr);
    EXPECT_TRUE(Log::Contains("Reward"));
    const auto reports = Reports();
    // The impression is searched for by name, as other reports may come before or after it. Its
    // value is the 0.25 revenue per ad set in the fixture.
    const auto impression = std::find_if(reports.begin(), reports.end(),
                                         [](const auto& r) { return r.name == "ad_impression"; });
    ASSERT_NE(impression, reports.end());
    EXPECT_EQ(impression->service, "impressions");
    EXPECT_EQ(impression->params, nlohmann::json({{"adUnitIdentifier", "00000000000000a1"},
                                                  {"currency", "USD"},
                                                  {"networkName", "Net"},
                                                  {"value", 0.25}}));
    const auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Rewarded_Video"), 1);
}

TEST_F(AdapterTest, PublisherAdapterWritesTheRewardAndTheWatchCounterInOneSaveWrite) {
    AdsWork& work = Boot();
    Play(1);
    auto request = Request("chest_reward");
    // A second listener beside the one that logs, standing for a game reward that saves two lists.
    request->OnReward += [this] {
        engine.Saves().SaveIntList("SavedBodyHatsArray", {0, 4});
        engine.Saves().SaveIntList("SavedBodyFacesArray", {0, 2});
    };
    // Taken after the boot, so only the writes made by the ad itself are counted. The two lists
    // and the watch counter are three saves but must reach the file as a single write, which keeps
    // the reward and its count together.
    const int64_t before = engine.Saves().FileWrites();
    work.CallReward(request);
    Play(3);
    EXPECT_EQ(engine.Saves().FileWrites() - before, 1);
    EXPECT_EQ(engine.Saves().LoadInt("REWARDED_EVENT_COUNT"), 1);
    EXPECT_EQ(engine.Saves().LoadIntList("SavedBodyFacesArray"), (std::vector<int32_t>{0, 2}));
}

// The request comes before the 0.5 s load has finished, so it has to wait. During the first second
// the ad loads, the screen is hidden and the ad starts; the next three seconds see it through to
// its close.
TEST_F(AdapterTest, PublisherAdapterWaitsForTheFirstAdOnTheLoadingScreen) {
    AdsWork& work = Boot();
    SceneObject& loading = scene().CreateObject("Loading");
    // Hidden beforehand, so that finding it active later proves the manager showed it.
    loading.SetActive(false);
    work.SetLoadingScreen(&loading);
    work.CallReward(Request("chest_reward"));
    EXPECT_TRUE(loading.ActiveSelf());
    Play(1);
    EXPECT_FALSE(loading.ActiveSelf());
    Play(3);
    EXPECT_EQ(log, (Lines{"display", "reward", "close"}));
}

class SkippedAds : public AdapterTest {
protected:
    SkippedAds() : AdapterTest({.policy = AdShowPolicy::Skip}) {}
};

// A skipped ad was still displayed, so that callback runs, but "not waited" takes the place of the
// reward. The close comes last here too, which lets a caller tidy up in one place whatever the
// outcome.
TEST_F(SkippedAds, PublisherAdapterClosesASkippedAdWithoutReward) {
    AdsWork& work = Boot();
    Play(1);
    auto request = Request("chest_reward");
    work.CallReward(request);
    Play(1);
    EXPECT_EQ(log, (Lines{"display", "not waited", "close"}));
    EXPECT_EQ(request->result, AdResult::canceled);
}

class DirectAdapter : public AdapterTest {
protected:
    DirectAdapter() : AdapterTest({.adapter = "AppLovin"}) {}
};

// No terms are accepted for this adapter, yet an ad is loaded a second after the boot. The third
// report holds the outcome of the watch, with "_r" added to the placement the caller gave, and the
// revenue report comes last.
TEST_F(DirectAdapter, StartsTheSdkAndReportsTheWholeAd) {
    AdsWork& work = Boot();
    EXPECT_FALSE(work.IsRewardLoaded());
    Play(1);
    ASSERT_TRUE(work.IsRewardLoaded());
    work.CallReward(Request("reward_bonus"));
    Play(3);
    EXPECT_EQ(log, (Lines{"display", "reward", "close"}));
    EXPECT_EQ(EventNames(), (Lines{"video_ads_started", "video_ads_available", "video_ads_watch"}));
    const auto reports = Reports();
    EXPECT_EQ(reports[2].params["placement"], "reward_bonus_r");
    EXPECT_EQ(reports[2].params["result"], "watched");
    EXPECT_EQ(reports.back().kind, "revenue");
    EXPECT_EQ(reports.back().params["amount"], 0.25);
    Play(1);
    EXPECT_TRUE(work.IsRewardLoaded());  // loaded again after the ad
}

class NoFill : public AdapterTest {
protected:
    NoFill() : AdapterTest({.policy = AdShowPolicy::NoFill, .adapter = "AppLovin"}) {}
};

// The wait doubles from 2 s up to 64 s and then stays there, so the last two delays are equal.
TEST_F(NoFill, DirectAdapterRetriesFailedLoadsOnAGrowingDelay) {
    std::vector<double> failedAt;
    // Added before the boot, so that the very first failure is recorded. Failures of other ad
    // units are left out, as they would spoil the gaps between entries.
    services().ads->OnAdLoadFailed.AddListener([&](const AdError& e) {
        if (e.unitId == TestSettings().RewardedUnitId)
            failedAt.push_back(engine.GetTime().realtimeSinceStartup);
    });
    Boot();
    // The seven delays add up to 190 s, the eight loads of 0.5 s to 4 s, and one second is spare:
    // 195 s in all. The eighth failure falls near 194 s, and a ninth would need another 64 s.
    Play(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8 * 0.5 + 1);
    // Must be an ASSERT: the loop below reads up to failedAt[7].
    ASSERT_EQ(failedAt.size(), 8u);
    const std::vector<double> delays{2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < delays.size(); ++i)
        // Each retry also waits for the load itself (0.5 s) and for the frame it lands in.
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i], delays[i] + 0.5, 0.05) << "retry " << i + 1;
}

TEST_F(NoFill, RequestWithoutAnAdClosesWithoutReward) {
    AdsWork& work = Boot();
    // With the long load allowed, the request could wait for an ad instead of closing at once.
    work.AllowRewadedLongLoad = false;
    Play(1);
    work.CallReward(Request("nuke_reward"));
    EXPECT_EQ(log, (Lines{"close"}));
}

// With ads switched off the request is still rewarded, at once and without an ad. The close comes
// before the reward here, the reverse of the order after a shown ad.
TEST_F(AdapterTest, ConsoleSwitchesAdsAndOpensTheDebugger) {
    AdsWork& work = Boot();
    DebugConsole& console = services().console;
    RegisterAdConsoleCommands(console);
    ASSERT_TRUE(console.Run("ad.use false"));
    EXPECT_FALSE(work.UseRewarded || work.UseInterstitial || work.UseBanner);
    work.CallReward(Request("nuke_reward"));
    EXPECT_EQ(log, (Lines{"close", "reward"}));
    ASSERT_TRUE(console.Run("ad.debug"));
    EXPECT_TRUE(Sdk().MediationDebuggerShown());
}

// Even without an adapter the request gets its close, so a caller waiting for the end of the ad is
// not left hanging. No reward is given.
TEST_F(AdapterTest, UnknownAdapterLeavesTheManagerWithoutAds) {
    AdsWork& work = Boot("Elsewhere");
    EXPECT_FALSE(attached);
    EXPECT_TRUE(
        Log::Contains("Unknown ad adapter \"Elsewhere\" in the ad settings", LogLevel::Error));
    Play(1);
    work.CallReward(Request("nuke_reward"));
    EXPECT_EQ(log, (Lines{"close"}));
}

// The failure paths of the ads on demand, as the console switches the stand-in mid-run: the
// loaded ad goes, the reward button goes dark, a request closes without reward; "watch" mends it.
class AdPolicySwitch : public AdapterTest, public testing::WithParamInterface<const char*> {};

// The button must react to the switch at once, without a frame in between, though an ad was loaded
// a moment before. The five seconds after the request show that no late reward or second close
// follows. Recovery is not expected at once: twenty seconds leave time for a new load.
TEST_P(AdPolicySwitch, DarkensTheButtonAndClosesWithoutReward) {
    AdsWork& work = Boot();
    work.AllowRewadedLongLoad = false;
    SceneObject& object = scene().CreateObject("RewardButton");
    Button& button = object.AddComponent<Button>();
    object.AddComponent<RewardButtonStatus>();
    Play(1);
    ASSERT_TRUE(button.IsInteractable());

    ASSERT_TRUE(services().console.Run(std::string("ad.policy ") + GetParam()));
    EXPECT_FALSE(button.IsInteractable());
    work.CallReward(Request("nuke_reward"));
    Play(5);
    EXPECT_EQ(log, (Lines{"close"}));
    EXPECT_FALSE(button.IsInteractable());

    ASSERT_TRUE(services().console.Run("ad.policy watch"));
    Play(20);
    EXPECT_TRUE(button.IsInteractable());
}

INSTANTIATE_TEST_SUITE_P(Policies, AdPolicySwitch, testing::Values("nofill", "unavailable"));

// The command reports failure and the policy in force stays as it was.
TEST_F(AdapterTest, UnknownAdPolicyFailsTheCommand) {
    Boot();
    EXPECT_FALSE(services().console.Run("ad.policy generous"));
    EXPECT_EQ(Sdk().Policy(), AdShowPolicy::Watch);
}

TEST(AdsSettings, ShippedSettingsAreWellFormed) {
    // This test has no fixture, so it sets up the shared state itself. The log is static, and a
    // warning left by an earlier test would fail the last check.
    Log::Clear();
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    const AdsSettings s = AdsSettings::Load();
    EXPECT_EQ(s.SdkKey.size(), 86u);
    EXPECT_EQ(s.RewardedUnitId.size(), 16u);
    EXPECT_TRUE(s.UseRewarded);
    EXPECT_FALSE(s.UseInterstitial);
    EXPECT_FALSE(Log::Contains("Ad setting", LogLevel::Warning));
}
}  // namespace
