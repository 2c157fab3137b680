// The notification stand-in: the schedule and the permission answer survive restarts, and due
// notifications come out once, in firing order.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/services/StandInNotifications.h"
#include "platform/store/TempFolder.h"

namespace {
const DateTime kNow = DateTime::FromUnixSeconds(1700000000);

class NotificationsTest : public testing::Test {
protected:
    NotificationsTest() { Log::Clear(); }
    std::filesystem::path File() const { return folder / StandInNotifications::DefaultFileName; }
    // A centre as the game sets it up at start: its channel registered, the permission asked
    // and, when the prompt is up, answered so (or left open).
    std::unique_ptr<StandInNotifications> Open(std::optional<bool> answer = true) {
        auto centre = std::make_unique<StandInNotifications>(File());
        centre->RegisterChannel({"main", "Main", "Game news"});
        centre->RequestPermission();
        if (answer) centre->AnswerPermission(*answer);
        return centre;
    }
    static Notification At(const std::string& title, double secondsFromNow) {
        return {0, "main", title, "text of " + title, kNow.AddSeconds(secondsFromNow), "small_icon",
                ""};
    }

    TempFolder folder;
};
}  // namespace

TEST_F(NotificationsTest, ScheduleSurvivesARestart) {
    int chestId;
    {
        auto centre = Open();
        chestId = centre->Schedule(At("Chest is ready!", 3600));
        const int otherId = centre->Schedule(At("Zombies!", 60));
        EXPECT_NE(chestId, 0);
        EXPECT_NE(chestId, otherId);
        centre->Cancel(otherId);
    }
    auto centre = Open();
    const auto scheduled = centre->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const Notification& n = scheduled[0];
    EXPECT_EQ(n.id, chestId);
    EXPECT_EQ(n.channelId, "main");
    EXPECT_EQ(n.title, "Chest is ready!");
    EXPECT_EQ(n.text, "text of Chest is ready!");
    EXPECT_EQ(n.fireTime, kNow.AddSeconds(3600));
    EXPECT_EQ(n.smallIcon, "small_icon");
    EXPECT_EQ(n.largeIcon, "");
    EXPECT_GT(centre->Schedule(At("Later", 10)), chestId) << "ids are not reused after a restart";
}

TEST_F(NotificationsTest, DueNotificationsComeOnceInFiringOrder) {
    auto centre = Open();
    centre->Schedule(At("second", 20));
    centre->Schedule(At("first", 10));
    centre->Schedule(At("future", 100));

    const auto due = centre->DueNotifications(kNow.AddSeconds(30));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].title, "first");
    EXPECT_EQ(due[1].title, "second");
    EXPECT_TRUE(centre->DueNotifications(kNow.AddSeconds(30)).empty());
    EXPECT_TRUE(Open()->DueNotifications(kNow.AddSeconds(30)).empty())
        << "not again after a restart";
    EXPECT_EQ(Open()->DueNotifications(kNow.AddSeconds(100)).size(), 1u);
}

TEST_F(NotificationsTest, PermissionIsAskedOnceAndRemembered) {
    auto first = Open(false);
    EXPECT_TRUE(first->PermissionAsked());
    EXPECT_FALSE(first->HasPermission());
    first->Schedule(At("unseen", 0));
    EXPECT_TRUE(first->DueNotifications(kNow).empty()) << "not shown without permission";
    EXPECT_TRUE(first->Scheduled().empty());

    auto later = Open(true);  // would say yes now, but is not asked again
    EXPECT_FALSE(later->PermissionPending());
    EXPECT_FALSE(later->HasPermission());
}

// The answer comes from the prompt, after the question; it is kept across a restart.
TEST_F(NotificationsTest, AnAllowGivenAtThePromptIsKeptAcrossARestart) {
    auto first = Open(std::nullopt);
    EXPECT_TRUE(first->PermissionPending());
    EXPECT_FALSE(first->HasPermission()) << "not granted before the answer";
    first->AnswerPermission(true);
    EXPECT_FALSE(first->PermissionPending());
    first->AnswerPermission(false);  // no question open: changes nothing
    EXPECT_TRUE(first->HasPermission());

    auto later = Open(std::nullopt);
    EXPECT_FALSE(later->PermissionPending());
    EXPECT_TRUE(later->HasPermission());
    later->Schedule(At("seen", 0));
    EXPECT_EQ(later->DueNotifications(kNow).size(), 1u);
}

TEST_F(NotificationsTest, AQuestionLeftOpenAtTheEndIsNeverAskedAgain) {
    Open(std::nullopt);
    auto later = Open(std::nullopt);
    EXPECT_TRUE(later->PermissionAsked());
    EXPECT_FALSE(later->PermissionPending());
    EXPECT_FALSE(later->HasPermission());
}

TEST_F(NotificationsTest, CancelAllAndUnregisteredChannels) {
    auto centre = Open();
    centre->Schedule(At("a", 1));
    centre->Schedule(At("b", 2));
    centre->CancelAll();
    EXPECT_TRUE(Open()->Scheduled().empty());

    Notification stray = At("stray", 1);
    stray.channelId = "unknown";
    EXPECT_EQ(centre->Schedule(stray), 0);
    EXPECT_TRUE(Log::Contains("unregistered channel", LogLevel::Error));
}

// Stored ids and times out of range are damage: such a notification is dropped with a warning,
// and the next id still counts up within the range.
TEST_F(NotificationsTest, StoredNumbersOutOfRangeAreDroppedOrHeldToTheRange) {
    TempFolder::Write(File(), R"({"format": "borderfall-notifications", "version": 1, "entries": {
"nextId": 2147483647, "permissionAsked": true, "permissionGranted": true, "scheduled": [
{"id": 2147483647, "channel": "main", "title": "a", "text": "", "fireTime": 1700000000},
{"id": 3, "channel": "main", "title": "b", "text": "", "fireTime": 1.9e97},
{"id": 4, "channel": "main", "title": "c", "text": "", "fireTime": 1700000000}]}})");
    auto centre = Open();
    const auto scheduled = centre->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].title, "c");
    EXPECT_TRUE(Log::Contains("Dropped a stored notification", LogLevel::Warning));
    const int id = centre->Schedule(At("next", 10));
    EXPECT_GE(id, 1);
    EXPECT_LE(id, StandInNotifications::c_highestId);
    EXPECT_NE(id, 4);
}
