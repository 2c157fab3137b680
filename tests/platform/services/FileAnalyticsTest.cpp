// The analytics stand-in: every report is one valid JSON line, appended when flushed, two
// services can share the file, and the file keeps only the latest events.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/services/FileAnalytics.h"
#include "platform/store/TempFolder.h"

namespace {
// Reports events and revenue through one or two services, then reads the shared file back and
// parses it line by line. Reports wait in each service's own buffer until Flush, a full buffer or
// the destructor writes them, so the order in the file is the order of writing. The fixture
// supplies a fresh folder and a clock that moves when told to, which makes the time stamps exact.
// Scopes in the tests stand for earlier runs of the game.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::istringstream text(TempFolder::Read(file));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(text, line);) {
        // With exceptions turned off, a bad line comes back as a discarded value, so the check
        // below can print the line itself.
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << line;
        lines.push_back(parsed);
    }
    return lines;
}

class FileAnalyticsTest : public testing::Test {
protected:
    std::filesystem::path File() const { return folder / FileAnalytics::DefaultFileName; }

    TempFolder folder;
    FixedClock clock{DateTime::FromUnixSeconds(1700000000)};
};
}  // namespace

TEST_F(FileAnalyticsTest, WritesOneJsonObjectALineWhenFlushed) {
    FileAnalytics analytics(File(), "analytics", clock);
    // Covers a whole number, a text, a bool and a fraction, and a quote and line breaks that must
    // be escaped to keep the event on one line.
    analytics.ReportEvent("level_finish", {{"level_number", 4},
                                           {"level_name", "level_4"},
                                           {"level_random", true},
                                           {"time", 12.5},
                                           {"odd \"name\"\n", "line\nbreak"}});
    // The clock moves before the flush, yet the first event must keep 1700000000: the stamp is
    // taken at the report and not at the write.
    clock.Advance(3);
    analytics.ReportRevenue(0.25, "USD");
    EXPECT_FALSE(std::filesystem::exists(File())) << "buffered until flushed";
    analytics.Flush();

    const auto lines = Lines(File());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": 1700000000, "service": "analytics",
        "kind": "event", "name": "level_finish", "params": {"level_number": 4,
        "level_name": "level_4", "level_random": true, "time": 12.5,
        "odd \"name\"\n": "line\nbreak"}})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"time": 1700000003, "service": "analytics",
        "kind": "revenue", "name": "revenue", "params": {"amount": 0.25, "currency": "USD"}})"));
}

TEST_F(FileAnalyticsTest, ServicesShareTheFileAndFlushWhenFullOrClosed) {
    {
        FileAnalytics analytics(File(), "analytics", clock, 2);
        FileAnalytics impressions(File(), "impressions", clock);
        analytics.ReportEvent("a", {});
        impressions.ReportEvent("ad_impression", {{"value", 0.01}, {"currency", "USD"}});
        analytics.ReportEvent("b", {});  // the second report fills the buffer
        // Both lines are from analytics; the impression still waits in the buffer of the other
        // service.
        ASSERT_EQ(Lines(File()).size(), 2u);
    }
    // Leaving the scope destroyed both services, and the waiting impression was written then as
    // the third line.
    const auto lines = Lines(File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["service"], "impressions");
    EXPECT_EQ(lines[2]["name"], "ad_impression");

    FileAnalytics again(File(), "analytics", clock);
    again.ReportEvent("c", {});
    again.Flush();
    EXPECT_EQ(Lines(File()).size(), 4u) << "appends to earlier runs";
}

// A file already at the limit, from two services, loses its oldest lines as new ones come.
TEST_F(FileAnalyticsTest, KeepsTheLastTenThousandEventsOfEveryService) {
    {
        // Buffering 1000 events at a time keeps the number of file writes low while the file is
        // filled to its limit.
        FileAnalytics analytics(File(), "analytics", clock, 1000);
        for (int i = 0; i < int(FileAnalytics::c_keptEvents); ++i)
            analytics.ReportEvent("old_" + std::to_string(i), {});
    }
    ASSERT_EQ(Lines(File()).size(), FileAnalytics::c_keptEvents);
    FileAnalytics analytics(File(), "analytics", clock);
    FileAnalytics impressions(File(), "impressions", clock);
    for (int i = 0; i < 3; ++i) analytics.ReportEvent("new_" + std::to_string(i), {});
    // Flushing analytics before impressions fixes the order of the last lines that are checked
    // below.
    analytics.Flush();
    impressions.ReportEvent("ad_impression", {});
    impressions.Flush();
    const auto lines = Lines(File());
    ASSERT_EQ(lines.size(), FileAnalytics::c_keptEvents);
    // Three new events and one impression make four lines over the limit, so old_0 to old_3 are
    // gone.
    EXPECT_EQ(lines.front()["name"], "old_4");
    EXPECT_EQ(lines[lines.size() - 2]["name"], "new_2");
    EXPECT_EQ(lines.back()["service"], "impressions");
    // No temporary file may stay beside the real one after the old lines were cut.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}
