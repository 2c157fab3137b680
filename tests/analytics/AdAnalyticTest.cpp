// The ad analytics of both adapters: the direct adapter's video-ad events with their placement
// suffixes and revenue, the publisher adapter's counters, and the debug sender's log lines.
#include <gtest/gtest.h>

#include "ads/AppMetricADSEvents.h"
#include "ads/HexafoldAnalyticsEventSender.h"
#include "analytics/AnalyticsFixture.h"
#include "analytics/DebugEventSender.h"
#include "platform/core/SceneObject.h"
#include "platform/services/StandInDevice.h"

namespace {
using namespace DrovaneGames::DrovaneAds;
using nlohmann::json;

// The tests call the ad senders directly and compare what reaches the analytics file, in order.
// Each case pairs one watched-ad call with the placement, type and result names it should turn
// into. The direct adapter is checked for parameters and for a separate revenue report, the
// publisher adapter for event names alone. The debug sender needs no engine and is read back
// through the global log.
struct VideoCase {
    const char* name;
    AdType type;
    AdResult result;
    double revenue;
    bool reachable;
    std::string wantPlacement, wantType, wantResult;
};

class DirectAdEvents : public AnalyticsFixture, public testing::WithParamInterface<VideoCase> {
protected:
    // A new object is made at each call, so a test that sends several events keeps the returned
    // reference.
    AppMetricADSEvents& Events() {
        return scene().CreateObject("Ads").AddComponent<AppMetricADSEvents>();
    }
    // The cast is to a reference, so a device of another type throws instead of being passed over.
    void SetReachable(bool reachable) {
        dynamic_cast<StandInDevice&>(*services().device).SetReachable(reachable);
    }
};

TEST_P(DirectAdEvents, ReportsWatchAndItsRevenue) {
    const auto& c = GetParam();
    SetReachable(c.reachable);
    Events().VideoAdsWatch(c.type, "nuke_reward", c.result, {c.revenue, "USD"});
    const auto reports = Reports();
    // A paid ad gives two reports, the watch event and then its revenue; with revenue 0 there is
    // one. The assert stops the test before a missing report is indexed.
    ASSERT_EQ(reports.size(), c.revenue > 0 ? 2u : 1u);
    EXPECT_EQ(reports[0].name, "video_ads_watch");
    EXPECT_EQ(reports[0].params, json({{"ad_type", c.wantType},
                                       {"placement", c.wantPlacement},
                                       {"result", c.wantResult},
                                       {"connection", c.reachable}}));
    if (c.revenue > 0) {
        EXPECT_EQ(reports[1].kind, "revenue");
        EXPECT_EQ(reports[1].params, json({{"amount", c.revenue}, {"currency", "USD"}}));
    }
}

// The suffix follows the ad type: "nuke_reward" becomes "nuke_reward_r" for rewarded and
// "nuke_reward_i" for interstitial, and a banner keeps the bare name. The banner case also runs
// offline, so the connection flag is seen false once.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DirectAdEvents,
    testing::Values(VideoCase{"Rewarded", AdType::rewarded, AdResult::watched, 0.02, true,
                              "nuke_reward_r", "rewarded", "watched"},
                    VideoCase{"Interstitial", AdType::interstitial, AdResult::clicked, 0, true,
                              "nuke_reward_i", "interstitial", "clicked"},
                    VideoCase{"BannerOffline", AdType::banner, AdResult::canceled, 0, false,
                              "nuke_reward", "banner", "canceled"}),
    [](const auto& info) { return std::string(info.param.name); });

// This is a plain fixture test although the fixture takes parameters, so GetParam must not be
// called in it.
TEST_F(DirectAdEvents, ReportsOffersAndStarts) {
    auto& events = Events();
    events.VideoAdsAvailable(AdType::rewarded, "chest_reward", AdResult::success);
    events.VideoAdsStarted(AdType::rewarded, "chest_reward", AdResult::start);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"video_ads_available", "video_ads_started"}));
    EXPECT_EQ(Reports()[1].params["result"], "start");
}

// Four calls leave two events: neither the offer nor the watched banner is counted.
TEST_F(DirectAdEvents, PublisherAdapterCountsWatchedAdsOnly) {
    auto& sender = scene().CreateObject("Ads").AddComponent<HexafoldAnalyticsEventSender>();
    sender.VideoAdsAvailable(AdType::rewarded, "chest_reward", AdResult::success);
    sender.VideoAdsWatch(AdType::rewarded, "chest_reward", AdResult::watched, {});
    sender.VideoAdsWatch(AdType::banner, "banner", AdResult::watched, {});
    sender.VideoAdsWatch(AdType::interstitial, "back_from_battle", AdResult::watched, {});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Rewarded_Video", "Interstitial_Video"}));
}

TEST(DebugEventSender, LogsOneLinePerParameter) {
    // The log is shared by the whole process, so older lines are cleared first for the exact
    // comparison below, and echo is switched back on before anything is checked.
    Log::Clear();
    Log::SetEcho(false);
    DebugEventSender().SendAnalyticEvent(
        "any", {{"count", 3}, {"empty", std::string()}, {"flag", true}, {"share", 0.5}});
    Log::SetEcho(true);
    std::vector<std::string> lines;
    for (const auto& line : Log::Lines()) lines.push_back(line.text);
    // An empty string still gets its line, with the separator's trailing space kept.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"count : 3", "empty : ", "flag : true", "share : 0.5"}));
}
}  // namespace
