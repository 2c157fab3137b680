// The shelf: countdown texts, slot choice, stored boxes across a restart, opening, the early
// open by ad and the dialog following its slot.
#include <gtest/gtest.h>

#include "lootboxes/LBTester.h"
#include "lootboxes/LootBoxFixture.h"

namespace {

// A box just shelved: the first countdown step runs at once.
struct CountdownCase {
    const char* name;
    // Seconds from the stopped clock's now until the box is ready.
    int openSeconds;
    const char* wantText;
    bool wantReady;
};

class ShelfCountdown : public LootBoxFixture, public testing::WithParamInterface<CountdownCase> {};

TEST_P(ShelfCountdown, ShowsTheTimeLeftAfterTheFirstStep) {
    const CountdownCase& c = GetParam();
    MakeShelf();
    ASSERT_TRUE(shelf->TryAddLootBox(Box(c.openSeconds), false));
    EXPECT_EQ(Slot(0).TimerText(), c.wantText);
    EXPECT_EQ(Slot(0).IsReady(), c.wantReady);
}

// The first step takes one second off before the text is made. 5400 becomes 5399, which is 1h 29m
// 59s and shows without its seconds; 3601 becomes 3600, still in the hour format; 3545 becomes
// 3544, which is 59 x 60 + 4. A box without open time is ready straight away and never shows a
// negative time.
INSTANTIATE_TEST_SUITE_P(Cases, ShelfCountdown,
                         testing::Values(CountdownCase{"HourAndAHalf", 5400, "1h 29m", false},
                                         CountdownCase{"JustOverAnHour", 3601, "1h 0m", false},
                                         CountdownCase{"UnderAnHour", 3545, "59m 4s", false},
                                         CountdownCase{"NoOpenTime", 0, ShelfSlot::c_readyText,
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootBoxFixture, CountdownStepsOnceASecondOfGameTime) {
    MakeShelf();
    shelf->TryAddLootBox(Box(3545), false);
    // Slightly over a second, so the next step is surely due: shelving left 3544 seconds, and this
    // step leaves 3543, shown as 59m 3s.
    Seconds(1.01);
    EXPECT_EQ(Slot(0).TimerText(), "59m 3s");
}

// A stored box as a restart finds it: its ready time relative to now, and its open time.
struct RestartCase {
    const char* name;
    const char* readyText;  // null: now + readyOffset
    // In seconds; a negative value puts the ready time in the past. Unused when readyText is
    // given.
    int readyOffset;
    const char* openTime;
    bool wantReady;
    const char* wantText;
    // The share of the open time already waited, 1 - left / open time, but 0 once the box is
    // ready.
    float wantFill;
};

class ShelfRestart : public LootBoxFixture, public testing::WithParamInterface<RestartCase> {};

// The keys have to be written before MakeShelf, as the shelf reads them when it starts. Using slot
// 1 also shows that a box returns to its own slot and does not slide into the empty slot 0.
TEST_P(ShelfRestart, ResumesFromTheStoredReadyTime) {
    const RestartCase& c = GetParam();
    Prefs().SetString("lb1_Name", c_kind);
    Prefs().SetString("lb1_wbReady", c.readyText
                                         ? c.readyText
                                         : clock->Now().AddSeconds(c.readyOffset).ToString());
    Prefs().SetString("lb1_tTime", c.openTime);
    MakeShelf();
    EXPECT_TRUE(Slot(0).IsEmpty());
    ASSERT_FALSE(Slot(1).IsEmpty());
    EXPECT_EQ(Slot(1).IsReady(), c.wantReady);
    EXPECT_EQ(Slot(1).TimerText(), c.wantText);
    EXPECT_GE(Slot(1).SecondsLeft(), 0);
    EXPECT_NEAR(Slot(1)._tillOpenBoxTimerFiller->FillAmount(), c.wantFill, 1e-3);
}

// A step runs on loading here too. 600 seconds left become 599, or 9m 59s, with 599 of 3600 still
// to wait. "1.02:00:00" is one day and two hours, 93600 seconds; 89999 left show as 24h 59m, since
// hours are not turned into days. With the clock set back, 36000 is cut to the open time of 3600
// and then stepped to 3599, so the bar stands at 1/3600. A ready time that cannot be read counts
// as passed, so the player gets the box and does not wait forever.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfRestart,
    testing::Values(
        RestartCase{"ReadyTimePassed", nullptr, -60, "00:10:00", true, ShelfSlot::c_readyText, 0},
        RestartCase{"StillWaiting", nullptr, 600, "01:00:00", false, "9m 59s", 1 - 599.f / 3600},
        RestartCase{"LongerThanADay", nullptr, 90000, "1.02:00:00", false, "24h 59m",
                    1 - 89999.f / 93600},
        // A clock set back makes the ready time lie further off than the whole open time: the
        // box waits no longer than its kind does and its bar never runs backwards.
        RestartCase{"ClockSetBack", nullptr, 36000, "01:00:00", false, "59m 59s", 1 / 3600.f},
        RestartCase{"UnreadableReadyTime", "soon", 0, "01:00:00", true, ShelfSlot::c_readyText, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootBoxFixture, StoredKindTheLibraryLacksEmptiesItsSlot) {
    Prefs().SetString("lb0_Name", "Forgotten Chest");
    // Just the name is stored, without times, and that is enough for the slot to be filled. The
    // bad entry in slot 0 does not stop the loading of later slots.
    Prefs().SetString("lb2_Name", c_kind);
    MakeShelf();
    EXPECT_TRUE(Slot(0).IsEmpty());
    // The stored name goes as well, so the next start does not meet the same unknown kind again.
    EXPECT_FALSE(Prefs().HasKey("lb0_Name"));
    EXPECT_FALSE(Slot(2).IsEmpty());
    EXPECT_TRUE(Log::Contains("Loot box has not been added or obsolete!", LogLevel::Error));
}

// Which slot a new box takes.
struct SlotChoiceCase {
    const char* name;
    std::vector<int> filled;
    int wantSlot;  // -1: refused
};

class ShelfSlotChoice : public LootBoxFixture,
                        public testing::WithParamInterface<SlotChoiceCase> {};

TEST_P(ShelfSlotChoice, TakesTheFirstEmptySlot) {
    const SlotChoiceCase& c = GetParam();
    // A name alone fills a slot, so the cases need no times.
    for (int slot : c.filled) Prefs().SetString("lb" + std::to_string(slot) + "_Name", c_kind);
    MakeShelf();
    const bool added = shelf->TryAddLootBox(Box(60), false);
    EXPECT_EQ(added, c.wantSlot >= 0);
    EXPECT_EQ(shelf->FilledSlotsCount(), int(c.filled.size()) + (added ? 1 : 0));
    if (added) EXPECT_EQ(Prefs().GetString("lb" + std::to_string(c.wantSlot) + "_Name"), c_kind);
}

// With slots 0 and 2 taken the new box goes into the gap at 1, so boxes are not moved up and their
// stored keys keep their numbers. A full shelf refuses the box and its count stays at 3.
INSTANTIATE_TEST_SUITE_P(Cases, ShelfSlotChoice,
                         testing::Values(SlotChoiceCase{"EmptyShelf", {}, 0},
                                         SlotChoiceCase{"FirstAndLastFilled", {0, 2}, 1},
                                         SlotChoiceCase{"FullShelf", {0, 1, 2}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootBoxFixture, OpeningRemovesTheStoredBoxAndItsNotification) {
    MakeShelf();
    // Zero seconds make the box ready on its first step, so the dialog offers the timer button.
    // The true asks for a notification, whose id is stored as notID.
    shelf->TryAddLootBox(Box(0), true);
    ASSERT_TRUE(Prefs().HasKey("lb0_notID"));
    ASSERT_EQ(Notifications().Scheduled().size(), 1u);
    EXPECT_EQ(Notifications().Scheduled().front().title, Shelf::c_notificationTitle);
    Slot(0).Click();
    dialog->_openByTimerExpired->onClick.Invoke();
    EXPECT_EQ(handler->claimed, std::vector<std::string>{c_kind});
    // These four keys are the whole stored box. One left behind could be taken for part of the
    // next box in this slot.
    for (const char* field : {"Name", "wbReady", "tTime", "notID"})
        EXPECT_FALSE(Prefs().HasKey(std::string("lb0_") + field)) << field;
    EXPECT_TRUE(Notifications().Scheduled().empty());
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_FALSE(dialog->Active());
}

// The first ad's reward must be spent on the first box. If it were still remembered when the
// second ad closes without one, the second box would open too and `claimed` would hold two names.
TEST_F(LootBoxFixture, AdClosedWithoutRewardAfterARewardedOneOpensOneBoxOnly) {
    AdFakes::FakeRewarded& ads = MakeAds();
    MakeShelf();
    shelf->TryAddLootBox(Box(3600), false);
    shelf->TryAddLootBox(Box(3600), false);
    Slot(0).Click();
    ads.loaded = true;
    dialog->_openByAds->onClick.Invoke();
    ads.Finish(true);
    Slot(1).Click();
    // Set anew for each ad, before the button is pressed.
    ads.loaded = true;
    dialog->_openByAds->onClick.Invoke();
    ads.Finish(false);
    EXPECT_EQ(handler->claimed.size(), 1u);
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_FALSE(Slot(1).IsEmpty());
    EXPECT_FALSE(dialog->Active());
    // The failed ad closes the dialog but leaves its ad button active, so the same box can be
    // tried again.
    EXPECT_TRUE(dialog->_openByAds->GetObject().ActiveSelf());
}

TEST_F(LootBoxFixture, DialogOffersTheFreeOpenWhenTheTimeRunsOut) {
    MakeShelf();
    shelf->TryAddLootBox(Box(3), false);
    Slot(0).Click();
    ASSERT_TRUE(dialog->Active());
    EXPECT_FALSE(dialog->_openByTimerExpired->GetObject().ActiveSelf());
    EXPECT_TRUE(dialog->_lootBoxTimer->GetObject().ActiveSelf());
    // Shelving took the first second, so 2 are left and three seconds surely pass zero. The dialog
    // stays open meanwhile and has to swap the countdown for the free button by itself.
    Seconds(3);
    EXPECT_TRUE(Slot(0).IsReady());
    EXPECT_TRUE(dialog->_openByTimerExpired->GetObject().ActiveSelf());
    EXPECT_FALSE(dialog->_lootBoxTimer->GetObject().ActiveSelf());
}

TEST_F(LootBoxFixture, TapOnAShelvedBoxTogglesTheDialogAndOnAnEmptySlotDoesNothing) {
    MakeShelf();
    shelf->TryAddLootBox(Box(60), false);
    // Clicked first, while the dialog is closed, so an empty slot that opened it would be noticed.
    Slot(1).Click();
    EXPECT_FALSE(dialog->Active());
    Slot(0).Click();
    EXPECT_TRUE(dialog->Active());
    Slot(0).Click();
    EXPECT_FALSE(dialog->Active());
}

TEST_F(LootBoxFixture, DebugCommandsFillAndClearTheShelf) {
    MakeShelf();
    auto& tester = scene().CreateObject("Tester").AddComponent<LBTester>();
    tester._lbName = c_kind;
    tester._shelf = shelf;
    DebugConsole& console = engine.GetServices().console;
    // One more than the shelf holds: three adds succeed and the fourth is refused, which gives
    // both log texts. The refused box must not leave a notification, so three are scheduled and
    // not four.
    for (int i = 0; i < 4; ++i) console.Run(LBTester::c_addCommand);
    EXPECT_EQ(shelf->FilledSlotsCount(), 3);
    EXPECT_EQ(Notifications().Scheduled().size(), 3u);
    EXPECT_TRUE(Log::Contains("Lootbox added"));
    EXPECT_TRUE(Log::Contains("Failed to add lootbox"));
    // Clearing has to undo all that adding did: the filled slots, the stored keys and the
    // scheduled notifications. Otherwise a restart would bring boxes back, or a notification would
    // announce one that is gone.
    console.Run(LBTester::c_clearCommand);
    EXPECT_EQ(shelf->FilledSlotsCount(), 0);
    EXPECT_FALSE(Prefs().HasKey("lb2_Name"));
    EXPECT_TRUE(Notifications().Scheduled().empty());
}

}  // namespace
