// The day report at boot: retention, days played and the day streak over a run of start-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "analytics/AnalyticsFixture.h"
#include "analytics/DayEventHelper.h"
#include "analytics/DayRowEvent.h"
#include "analytics/DaySpendEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"

namespace {
// Each test plays a run of boots on chosen dates and checks the events and the saved values that
// result. A boot sets the fixed clock, adds a new day helper and lets it log the time, so what one
// start knows of another is not held in the helper object. The parametrised cases look at the
// events of the last start, while the row test gathers those of all starts. One fixture moves the
// process to Berlin's time zone to cover a day that is not 24 hours long.
DateTime March(int day, int hour = 12) {
    return DateTime::FromLocal(2026, 3, day, hour);
}

struct StartsCase {
    const char* name;
    std::vector<DateTime> starts;
    std::vector<std::string> lastStartEvents;  // what the last start-up sends
    int dayRow;
    int daysSpent;
};

class DayReport : public AnalyticsFixture, public testing::WithParamInterface<StartsCase> {
protected:
    // One boot of the game on `date`: the boot scene's day report.
    std::vector<std::string> StartUp(DateTime date) {
        // The clock is set before the helper is created, so nothing the helper does can see the
        // date of the previous boot.
        fixedClock->Set(date);
        auto& helper = scene().CreateObject("DayEvent").AddComponent<DayEventHelper>();
        return NewEventNames([&] { helper.LogTime(); });
    }
    SaveStore& saves() { return engine.Saves(); }
};

TEST_P(DayReport, SendsTheEventsOfTheLastStart) {
    const auto& c = GetParam();
    std::vector<std::string> last;
    // The earlier starts just build up the saved state; their events are overwritten and not
    // compared.
    for (const DateTime& start : c.starts) last = StartUp(start);
    EXPECT_EQ(last, c.lastStartEvents);
    EXPECT_EQ(saves().LoadInt(DayRowEvent::c_rowKey, 0), c.dayRow);
    EXPECT_EQ(saves().LoadInt(DaySpendEvent::c_countKey, DaySpendEvent::c_firstCount), c.daysSpent);
    // The last start is saved as a date without its time of day, so a start at 23:00 and one at
    // 08:00 on the same day store the same value.
    EXPECT_EQ(saves().LoadDateTime(DayEventHelper::c_lastStartupDateKey, {}),
              DateTime::FromLocal(c.starts.back().Year(), c.starts.back().Month(),
                                  c.starts.back().Day()));
}

// Both ends are included, each at noon: 10 to 14 gives five starts.
std::vector<DateTime> Days(int first, int last) {
    std::vector<DateTime> days;
    for (int d = first; d <= last; ++d) days.push_back(March(d));
    return days;
}

// Starts on following days raise the days spent from 1 and the row from 0, so five starts give 5
// and 4. "RR1" looks at the time passed instead: it comes 25 hours after the install but not one
// hour after it, though midnight lies between. After the gap the row is back at 0, while the days
// spent still go up to 3.
INSTANTIATE_TEST_SUITE_P(
    Starts, DayReport,
    testing::Values(
        StartsCase{"FirstStart", {March(10)}, {}, 0, 1},
        StartsCase{"SameDayLater", {March(10, 8), March(10, 23)}, {}, 0, 1},
        StartsCase{"SameDayOfMonthAMonthLater",
                   {March(10), DateTime::FromLocal(2026, 4, 10, 12)},
                   {},
                   0,
                   1},
        StartsCase{"NextDay", {March(10), March(11, 13)}, {"RR1", "Day_spend2", "Day_row1"}, 1, 2},
        StartsCase{"NextDayJustAfterMidnight",
                   {March(10, 23), March(11, 0)},
                   {"Day_spend2", "Day_row1"},
                   1,
                   2},
        StartsCase{"FourthDayIsNoMilestone", Days(10, 14), {"Day_spend5", "Day_row4"}, 4, 5},
        StartsCase{"GapOfTwoDaysEndsTheRow",
                   {March(10), March(11), March(13)},
                   {"RR3", "Day_spend3"},
                   0,
                   3},
        StartsCase{"RowKeepsCountingPastTen", Days(1, 13), {}, 12, 13}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the last start, the install date keeps its hour.
TEST_F(DayReport, FirstStartRecordsTheInstallDate) {
    StartUp(March(10, 9));
    EXPECT_EQ(saves().LoadDateTime(DayEventHelper::c_installDateKey, {}), March(10, 9));
}

TEST_F(DayReport, RowEventsStopAfterTen) {
    std::vector<std::string> all;
    for (const DateTime& day : Days(1, 13))
        for (const auto& name : StartUp(day)) all.push_back(name);
    std::vector<std::string> rows;
    std::copy_if(all.begin(), all.end(), std::back_inserter(rows),
                 [](const std::string& n) { return n.starts_with("Day_row"); });
    // Thirteen starts bring the row to 12, but the events end with the tenth.
    EXPECT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.back(), "Day_row10");
}

// Berlin's clocks go back in the night to 25 October 2026: that day has 25 hours.
class DayReportInBerlin : public DayReport {
protected:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    // tzset makes the C library take up the new zone.
    DayReportInBerlin() : _oldZone(std::getenv("TZ") ? std::getenv("TZ") : "") {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    // The zone belongs to the whole process, so it is put back for the tests that run later.
    ~DayReportInBerlin() override {
        if (_oldZone.empty())
            unsetenv("TZ");
        else
            setenv("TZ", _oldZone.c_str(), 1);
        tzset();
    }

private:
    std::string _oldZone;
};

TEST_F(DayReportInBerlin, TheLongDayOfTheClockChangeKeepsTheRow) {
    StartUp(DateTime::FromLocal(2026, 10, 24, 12));
    StartUp(DateTime::FromLocal(2026, 10, 25, 12));
    // From midnight on the 25th to 23:30 on the 26th is 25 + 23.5 = 48.5 hours. Dividing by 24
    // would call that two days and end the row, so this passes when calendar days are compared.
    const auto last = StartUp(DateTime::FromLocal(2026, 10, 26, 23, 30));
    EXPECT_EQ(saves().LoadInt(DayRowEvent::c_rowKey, 0), 2);
    EXPECT_NE(std::find(last.begin(), last.end(), "Day_row2"), last.end());
}

TEST_F(DayReport, MarksTheReportDone) {
    auto& helper = scene().CreateObject("DayEvent").AddComponent<DayEventHelper>();
    EXPECT_FALSE(helper.DayReportDone());
    helper.LogTime();
    EXPECT_TRUE(helper.DayReportDone());
}
}  // namespace
