// The ad-watch counters: their milestone events, the install-day variants and the count kept in
// the save store across runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analytics/AnalyticsFixture.h"
#include "analytics/DayEventHelper.h"
#include "analytics/IntersitialEvent.h"
#include "analytics/RewardedEvent.h"
#include "platform/store/SaveStore.h"

namespace {
// A counter is reported to a number of times, and the event names it sends are split into the
// plain count event and the milestones. The install date in the save store is set first, since it
// decides whether the "d0" variants are sent. Helpers such as this one spell out the expected
// milestones: counts 2 and 4 with prefix "IT" and suffix "d0" give "IT2d0" and "IT4d0". A last
// test makes a new counter for each report to show that the count lives in the store.
std::vector<std::string> Names(std::initializer_list<int> counts, const std::string& prefix,
                               const std::string& suffix = "") {
    std::vector<std::string> out;
    for (int n : counts) out.push_back(prefix + std::to_string(n) + suffix);
    return out;
}

struct CounterCase {
    const char* name;
    bool rewarded;
    bool installDay;
    int reports;
    std::vector<std::string> milestones;  // every event but the plain count, in order
};

class AdCounter : public AnalyticsFixture, public testing::WithParamInterface<CounterCase> {
protected:
    // Days are counted back from the engine's fixed clock, so 0 makes today the install day and 1
    // already lies outside it.
    void InstalledDaysAgo(int days) {
        engine.Saves().SaveDateTime(DayEventHelper::c_installDateKey, engine.Now().AddDays(-days));
    }
    std::unique_ptr<EventSender> Counter(bool rewarded) {
        if (rewarded) return std::make_unique<RewardedEvent>(*services().publisher);
        return std::make_unique<IntersitialEvent>(*services().publisher);
    }
};

TEST_P(AdCounter, SendsItsMilestones) {
    const auto& c = GetParam();
    InstalledDaysAgo(c.installDay ? 0 : 1);
    auto counter = Counter(c.rewarded);
    // The plain event comes once per report whatever the milestones are, so it is filtered out and
    // counted by itself. The filter keeps the order, which the comparison depends on.
    const auto names = NewEventNames([&] {
        for (int i = 0; i < c.reports; ++i) counter->ReportEvent();
    });
    const std::string plain = c.rewarded ? "Rewarded_Video" : "Interstitial_Video";
    std::vector<std::string> milestones;
    std::copy_if(names.begin(), names.end(), std::back_inserter(milestones),
                 [&](const std::string& n) { return n != plain; });
    EXPECT_EQ(milestones, c.milestones);
    EXPECT_EQ(std::count(names.begin(), names.end(), plain), c.reports);
}

std::vector<std::string> Merge(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// On the install day each even count up to 10 sends its "d0" event right after its own.
std::vector<std::string> RewardedOnInstallDay() {
    // Count 2 gives "RV2", "RV2d0", while count 12 gives "RV12" alone, which makes 15 names in
    // all.
    std::vector<std::string> out;
    for (int n = 2; n <= 20; n += 2) {
        out.push_back("RV" + std::to_string(n));
        if (n <= 10) out.push_back("RV" + std::to_string(n) + "d0");
    }
    return out;
}

// The runs go five reports past the last milestone, to 25 and 55, to show that none follow. For
// interstitials the two series are independent: 5 is odd and sends "IT5" alone, 6 sends "IT6d0"
// alone, and 10 sends both.
INSTANTIATE_TEST_SUITE_P(
    Counts, AdCounter,
    testing::Values(CounterCase{"RewardedTo25", true, false, 25,
                                Names({2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, "RV")},
                    CounterCase{"RewardedOnInstallDay", true, true, 25, RewardedOnInstallDay()},
                    CounterCase{"InterstitialTo55", false, false, 55,
                                Names({5, 10, 15, 20, 25, 30, 35, 40, 45, 50}, "IT")},
                    CounterCase{"InterstitialOnInstallDay", false, true, 10,
                                Merge(Names({2, 4}, "IT", "d0"),
                                      {"IT5", "IT6d0", "IT8d0", "IT10", "IT10d0"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdCounter, CountSurvivesARestart) {
    InstalledDaysAgo(3);
    // Each report comes from a temporary counter that is gone straight afterwards, so the fourth
    // can reach 4 only through the stored count.
    for (int i = 0; i < 3; ++i) RewardedEvent(*services().publisher).ReportEvent();
    RewardedEvent(*services().publisher).ReportEvent();
    const auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    // The milestone follows the plain event of the same report, and three days after the install
    // no "d0" event comes after it, so "RV4" is the last report.
    EXPECT_EQ(reports.back().name, "RV4");
    EXPECT_EQ(reports.back().params, nlohmann::json({{"count", 4}}));
    EXPECT_EQ(engine.Saves().LoadInt(RewardedEvent::c_countKey), 4);
    EXPECT_TRUE(Log::Contains("RewardedEvent: 4"));
    EXPECT_TRUE(Log::Contains("count : 4"));
}
}  // namespace
