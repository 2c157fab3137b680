// The publisher kit: the terms dialog remembered across runs, the result codes of a rewarded
// show, reloading with a growing delay, and substitution by an interstitial.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/core/Log.h"
#include "platform/services/StandInAdMediation.h"
#include "platform/services/StandInPublisherKit.h"
#include "platform/store/TempFolder.h"

namespace {
class RecordingAnalytics final : public IAnalytics {
public:
    void ReportEvent(const std::string& name, const AnalyticsParams& params) override {
        events.emplace_back(name, params);
    }
    void ReportRevenue(double, const std::string&) override {}
    void Flush() override {}
    std::vector<std::pair<std::string, AnalyticsParams>> events;
};

struct KitSetup {
    AdShowPolicy policy = AdShowPolicy::Watch;
    double cooldown = 0;
    std::string rewardedUnit = "rewarded-unit";
};

class KitFixture {
public:
    explicit KitFixture(const KitSetup& setup = {})
        : ads(AdSettings(setup.policy)),
          kit(KitSettings(setup), ads, analytics, folder / "publisher.json") {
        Log::SetEcho(false);
    }
    // Runs after a failed assertion too, so a failing test does not leave the echo off for the
    // next ones.
    ~KitFixture() { Log::SetEcho(true); }

    static StandInAdSettings AdSettings(AdShowPolicy policy) {
        StandInAdSettings s;
        s.policy = policy;
        s.loadLatencySeconds = 0.5;
        s.rewardedSeconds = 3;
        s.interstitialSeconds = 2;
        return s;
    }
    static StandInPublisherSettings KitSettings(const KitSetup& setup) {
        StandInPublisherSettings s;
        s.sdkKey = "key";
        s.rewardedUnitId = setup.rewardedUnit;
        s.interstitialUnitId = "interstitial-unit";
        s.rewardedCooldownSeconds = setup.cooldown;
        return s;
    }
    void Run(double seconds) {
        // Steps of 0.125 add up exactly in binary, and a time between two steps is rounded up: 0.6
        // takes five steps, or 0.625 s. The ads move first, so the kit sees their new state within
        // the same step.
        for (double t = 0; t < seconds; t += 0.125) {
            ads.Update(0.125);
            kit.Update(0.125);
        }
    }
    // Terms accepted, SDK started, both ads loaded.
    void Ready() {
        kit.ShowTermsDialog();
        kit.AcceptTerms();
        // 0.625 s of steps is enough for the load latency of 0.5 s.
        Run(0.6);
    }
    RewardedShowResult Show(const std::string& placement = "reward_bonus") {
        // The callback writes into this fixture and may come during a later Run, so the fixture
        // must outlive the show.
        return kit.ShowRewarded(placement, [this](bool rewarded) { finished = rewarded; });
    }

    // Members are built in this order and destroyed in reverse. The kit is given the folder's
    // path, the analytics and the ads, so it has to stay below them.
    TempFolder folder;
    RecordingAnalytics analytics;
    StandInAdMediation ads;
    StandInPublisherKit kit;
    // Empty means that the callback never came, which differs from false, an ad closed without a
    // reward.
    std::optional<bool> finished;
};

struct ResultCase {
    const char* name;
    KitSetup setup;
    // Brings the fixture to the state in which the tested show is made.
    std::function<void(KitFixture&)> before;
    RewardedShowResult want;
    std::optional<bool> wantFinished;  // after the ad's time; nothing when never called
};

class RewardedResults : public testing::TestWithParam<ResultCase> {};
}  // namespace

TEST_P(RewardedResults, GiveTheirCodeAndFinish) {
    const auto& c = GetParam();
    KitFixture f(c.setup);
    c.before(f);
    EXPECT_EQ(f.Show(), c.want);
    EXPECT_FALSE(f.finished.has_value()) << "never from inside the show call";
    // Four seconds outlast the three of a rewarded ad, so a callback that is due has come by then.
    f.Run(4);
    EXPECT_EQ(f.finished, c.wantFinished);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedResults,
    testing::Values(
        ResultCase{"Watched", {}, [](KitFixture& f) { f.Ready(); }, RewardedShowResult::OK, true},
        ResultCase{"Skipped",
                   {AdShowPolicy::Skip},
                   [](KitFixture& f) { f.Ready(); },
                   RewardedShowResult::OK,
                   false},
        ResultCase{"NotLoaded",
                   {AdShowPolicy::Unavailable},
                   [](KitFixture& f) { f.Ready(); },
                   RewardedShowResult::NOT_LOADED,
                   std::nullopt},
        ResultCase{"AdsFree",
                   {},
                   [](KitFixture& f) { f.kit.SetAdsFree(true); },
                   RewardedShowResult::ADS_FREE,
                   true},
        ResultCase{
            "TermsNotAccepted", {}, [](KitFixture&) {}, RewardedShowResult::ERROR, std::nullopt},
        ResultCase{"AnotherAdRunning",
                   {},
                   [](KitFixture& f) {
                       f.Ready();
                       // This ad is still running when the tested show is made. It has no
                       // callback, so it cannot fill in the result by itself.
                       f.kit.ShowRewarded("first", nullptr);
                   },
                   RewardedShowResult::ERROR,
                   std::nullopt},
        ResultCase{"OnCooldown",
                   {AdShowPolicy::Watch, 30},
                   [](KitFixture& f) {
                       f.Ready();
                       f.kit.ShowRewarded("first", nullptr);
                       // The ad closes at 3 s and the reload ends at 3.5 s, so an ad is ready
                       // again and the 30 s cooldown is what refuses the show.
                       f.Run(4);  // watched, reloaded, cooldown running
                   },
                   RewardedShowResult::ON_COOLDOWN,
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PublisherKit, RemembersTheTermsAcceptanceAcrossRuns) {
    TempFolder folder;
    StandInAdMediation ads;
    RecordingAnalytics analytics;
    int accepted = 0;
    {
        StandInPublisherKit kit({}, ads, analytics, folder / "publisher.json");
        kit.OnTermsAccepted.AddListener([&] { ++accepted; });
        // Accepting counts only while the dialog is showing; this early call must change nothing.
        kit.AcceptTerms();
        EXPECT_EQ(accepted, 0) << "no dialog, no acceptance";
        kit.ShowTermsDialog();
        EXPECT_TRUE(kit.IsTermsDialogShowing());
        EXPECT_EQ(accepted, 0);
        kit.AcceptTerms();
        EXPECT_EQ(accepted, 1);
        EXPECT_FALSE(kit.IsTermsDialogShowing());
    }
    // A second kit on the same file plays the next run. Listeners are not stored, so it needs its
    // own.
    StandInPublisherKit later({}, ads, analytics, folder / "publisher.json");
    later.OnTermsAccepted.AddListener([&] { ++accepted; });
    later.ShowTermsDialog();
    EXPECT_EQ(accepted, 2) << "accepted at once on a later run";
    EXPECT_FALSE(later.IsTermsDialogShowing());
}

TEST(PublisherKit, RetriesFailedLoadsWithAGrowingDelay) {
    KitFixture f({AdShowPolicy::Unavailable});
    int failures = 0;
    // Interstitial loads fail through the same event, so the unit id picks out the rewarded ones.
    // The listener must be added before Ready, because the first failure falls inside it.
    f.ads.OnAdLoadFailed.AddListener(
        [&](const AdError& e) { failures += e.unitId == "rewarded-unit"; });
    f.Ready();
    // Together with Ready this reaches 20.125 s. Even if the wait stayed at 8 s, a fifth failure
    // could not come before 24.5 s.
    f.Run(19.4);
    // Loads of 0.5 s failing at 0.5 s, then after waits of 2, 4 and 8 s: at 3.0, 7.5 and 16.0.
    EXPECT_EQ(failures, 4);
}

TEST(PublisherKit, AnInterstitialStandsInForAMissingRewardedAd) {
    // With an empty rewarded unit id there is no rewarded ad to load, which leaves the
    // interstitial.
    KitFixture f({AdShowPolicy::Watch, 0, ""});
    f.Ready();
    EXPECT_EQ(f.Show(), RewardedShowResult::NOT_LOADED);
    EXPECT_TRUE(
        f.kit.ShowRewardedWithSubstitution("reward_bonus", [&](bool r) { f.finished = r; }));
    f.Run(2.25);  // closes at 2 s; its reload takes until 2.5 s
    EXPECT_EQ(f.finished, true) << "the reward comes when the interstitial closes";

    f.finished.reset();
    EXPECT_FALSE(f.kit.ShowRewardedWithSubstitution("reward_bonus", [&](bool r) {
        f.finished = r;
    })) << "the interstitial is still reloading";
    // Long enough for the rest of the reload and a whole interstitial, so a callback kept by
    // mistake would show up here.
    f.Run(3);
    EXPECT_FALSE(f.finished.has_value());
}

TEST(PublisherKit, ForwardsCustomEventsToAnalytics) {
    KitFixture f;
    f.kit.ReportCustomEvent("level_start", {{"level_number", 3}, {"level_name", "level_3"}});
    ASSERT_EQ(f.analytics.events.size(), 1u);
    EXPECT_EQ(f.analytics.events[0].first, "level_start");
    // std::get throws when another type is held, so this also checks that the literal was stored
    // as a text and not as a bool.
    EXPECT_EQ(std::get<std::string>(f.analytics.events[0].second.at("level_name")), "level_3");
}
