// The ad SDK stand-in: what each show policy does and in which order it reports it, fill rate
// and load latency, and the on-screen countdown the window draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/StandInAdMediation.h"

namespace {
// Every event of the SDK as one short line, in the order they came.
class AdRecorder {
public:
    // The listeners capture this, so a recorder has to stay at its address for as long as the SDK
    // can raise events. The tests declare it after the SDK object and do not move it.
    explicit AdRecorder(IAdMediation& ads) {
        ads.OnInitialized.AddListener([this](ConsentDialogState s) {
            lines.push_back(s == ConsentDialogState::Applies ? "initialised:consent"
                                                             : "initialised");
        });
        ads.OnAdLoaded.AddListener(
            [this](const AdInfo& a) { lines.push_back("loaded " + a.unitId); });
        ads.OnAdLoadFailed.AddListener(
            [this](const AdError& e) { lines.push_back("load failed " + e.unitId); });
        ads.OnAdDisplayed.AddListener(
            [this](const AdInfo& a) { lines.push_back("displayed " + a.placement); });
        ads.OnAdDisplayFailed.AddListener(
            [this](const AdError&) { lines.push_back("display failed"); });
        // std::to_string writes six decimals, so 0.02 becomes "0.020000" and the first four
        // characters give "0.02".
        ads.OnRevenuePaid.AddListener([this](const AdInfo& a) {
            lines.push_back("revenue " + a.networkName + " " +
                            std::to_string(a.revenue).substr(0, 4));
        });
        ads.OnRewardReceived.AddListener([this](const AdInfo&) { lines.push_back("reward"); });
        ads.OnAdHidden.AddListener([this](const AdInfo&) { lines.push_back("hidden"); });
    }
    // Returns the lines and leaves the list empty, so each call covers only what happened since
    // the one before.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

// The times are multiples of 1/8 s so that RunFor() lands on them exactly. The rewarded ad is
// longer than the interstitial, and one run of 3 s ends either.
StandInAdSettings Settings(AdShowPolicy policy) {
    StandInAdSettings s;
    s.policy = policy;
    s.loadLatencySeconds = 0.5;
    s.rewardedSeconds = 3;
    s.interstitialSeconds = 2;
    s.revenuePerAd = 0.02;
    s.networkName = "Net";
    return s;
}

// Runs the SDK in steps of 1/8 s, which add up exactly.
void RunFor(IAdMediation& ads, double seconds) {
    // A span that is not a multiple of 0.125 is rounded up: 0.4 would take four updates and last
    // 0.5 s. Tests that need such a span call Update() directly.
    for (double t = 0; t < seconds; t += 0.125) ads.Update(0.125);
}

struct PolicyCase {
    const char* name;
    AdShowPolicy policy;
    AdFormat format;
    // The lists are compared whole, so an extra event, a missing one or a changed order fails the
    // case.
    Lines afterLoad;  // events once the load latency is over
    Lines afterShow;  // events of the show call itself
    Lines afterRun;   // events once the ad's time is over
};

class AdPolicies : public testing::TestWithParam<PolicyCase> {};
}  // namespace

// Takes one ad through initialising, loading, showing and running out, and empties the recorder
// after each stage, so an event that comes a stage early or late is caught too.
TEST_P(AdPolicies, ReportInOrder) {
    const auto& c = GetParam();
    StandInAdMediation ads(Settings(c.policy));
    AdRecorder events(ads);
    ads.Initialize("key");
    // Initialize() only asks; the event comes with the next update, even one of zero length.
    ads.Update(0);
    EXPECT_EQ(events.Take(), Lines{"initialised"});

    const bool rewarded = c.format == AdFormat::Rewarded;
    rewarded ? ads.LoadRewarded("unit") : ads.LoadInterstitial("unit");
    RunFor(ads, 0.5);
    EXPECT_EQ(events.Take(), c.afterLoad);
    // Called even when the load has failed, because the "Unavailable" case wants the failed
    // display reported from the show call itself.
    rewarded ? ads.ShowRewarded("unit", "nuke_reward")
             : ads.ShowInterstitial("unit", "nuke_reward");
    EXPECT_EQ(events.Take(), c.afterShow);
    RunFor(ads, 3);
    EXPECT_EQ(events.Take(), c.afterRun);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(ads.IsRewardedReady("unit") || ads.IsInterstitialReady("unit"))
        << "an ad shows once";
}

// Revenue comes with the display, so a skipped ad still pays and lacks only the reward. For a
// watched one the reward must arrive before the ad is hidden. "Unavailable" has nothing left to
// report once the show has failed.
INSTANTIATE_TEST_SUITE_P(Cases, AdPolicies,
                         testing::Values(PolicyCase{"WatchRewarded",
                                                    AdShowPolicy::Watch,
                                                    AdFormat::Rewarded,
                                                    {"loaded unit"},
                                                    {"displayed nuke_reward", "revenue Net 0.02"},
                                                    {"reward", "hidden"}},
                                         PolicyCase{"WatchInterstitial",
                                                    AdShowPolicy::Watch,
                                                    AdFormat::Interstitial,
                                                    {"loaded unit"},
                                                    {"displayed nuke_reward", "revenue Net 0.02"},
                                                    {"hidden"}},
                                         PolicyCase{"SkipRewarded",
                                                    AdShowPolicy::Skip,
                                                    AdFormat::Rewarded,
                                                    {"loaded unit"},
                                                    {"displayed nuke_reward", "revenue Net 0.02"},
                                                    {"hidden"}},
                                         PolicyCase{"Unavailable",
                                                    AdShowPolicy::Unavailable,
                                                    AdFormat::Rewarded,
                                                    {"load failed unit"},
                                                    {"display failed"},
                                                    {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StandInAdMediation, CountsDownWhileShowingAndClosingEarlyGivesNoReward) {
    StandInAdMediation ads(Settings(AdShowPolicy::Watch));
    AdRecorder events(ads);
    ads.Initialize("key");
    ads.Update(0);
    ads.LoadRewarded("unit");
    RunFor(ads, 0.5);
    ads.ShowRewarded("unit", "chest_reward");
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_DOUBLE_EQ(ads.SecondsLeft(), 3);
    // Eight updates of 0.125 s take the countdown from 3 to 2, which leaves the ad unfinished when
    // it is closed.
    RunFor(ads, 1);
    EXPECT_NEAR(ads.SecondsLeft(), 2, 1e-9);
    // Drops the load and display events, so that "hidden" standing alone proves that no reward was
    // given.
    events.Take();
    ads.Close();
    EXPECT_EQ(events.Take(), Lines{"hidden"});
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(ads.SecondsLeft(), 0);
}

TEST(StandInAdMediation, FillsTheGivenShareOfLoadsAfterTheLatency) {
    auto settings = Settings(AdShowPolicy::Watch);
    // One load in four is to be filled, and the test wants exactly 8 * 0.25 = 2 of them, not
    // roughly two.
    settings.fillRate = 0.25;
    StandInAdMediation ads(settings);
    AdRecorder events(ads);
    ads.Initialize("key");
    ads.Update(0);
    events.Take();
    int filled = 0;
    for (int load = 0; load < 8; ++load) {
        ads.LoadRewarded("unit");
        // 0.4 s is short of the latency of 0.5 s and must bring no event. The further 0.1 s
        // completes it, and the load then either succeeds or fails.
        ads.Update(0.4);
        EXPECT_TRUE(events.Take().empty()) << "still loading";
        ads.Update(0.1);
        // The comparison adds 1 for a filled load and 0 for a failed one.
        filled += events.Take() == Lines{"loaded unit"};
        // A filled ad is shown and closed at once, so the next round starts without one ready, and
        // its events are dropped so they do not reach the "still loading" check.
        if (ads.IsRewardedReady("unit")) {
            ads.ShowRewarded("unit", "p");
            ads.Close();
            events.Take();
        }
    }
    EXPECT_EQ(filled, 2);
}

TEST(StandInAdMediation, NothingLoadsOrShowsBeforeInitialisation) {
    auto settings = Settings(AdShowPolicy::Watch);
    settings.consentDialog = ConsentDialogState::Applies;
    StandInAdMediation ads(settings);
    AdRecorder events(ads);
    // Before initialisation a load fails within the call, without waiting for the latency or an
    // update. The show fails in the same way, while the banner request leaves no event and no
    // banner.
    ads.LoadRewarded("unit");
    ads.ShowRewarded("unit", "p");
    ads.ShowBanner("banner");
    EXPECT_EQ(events.Take(), (Lines{"load failed unit", "display failed"}));
    EXPECT_FALSE(ads.IsBannerShowing());

    ads.Initialize("key");
    EXPECT_FALSE(ads.IsInitialized()) << "initialisation is reported from the next update";
    ads.Update(0);
    EXPECT_EQ(events.Take(), Lines{"initialised:consent"});
    ads.SetHasUserConsent(true);
    EXPECT_TRUE(ads.HasUserConsent());
    // The same call that had no effect above now works, which ties the difference to
    // initialisation alone.
    ads.ShowBanner("banner");
    EXPECT_TRUE(ads.IsBannerShowing());
    ads.HideBanner("banner");
    EXPECT_FALSE(ads.IsBannerShowing());
    ads.ShowMediationDebugger();
    EXPECT_TRUE(ads.MediationDebuggerShown());
}

TEST(StandInAdMediation, NeverLogsTheSdkKey) {
    // The log is shared by the whole program, so lines from earlier tests are cleared first.
    Log::Clear();
    StandInAdMediation ads;
    ads.Initialize("secret-sdk-key-123");
    // Lets the initialisation finish, so that whatever it logs is searched as well.
    ads.Update(0);
    for (const auto& line : Log::Lines())
        EXPECT_EQ(line.text.find("secret-sdk-key-123"), std::string::npos);
}
