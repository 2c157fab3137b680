// The debug panel of pop-ups and its console command: one button per pop-up named without
// "Event"; "popup" lists the pop-ups and "popup NAME" queues the one named, in any letter case,
// with or without "Event"; every pop-up of the list can be queued so without an error.
#include <gtest/gtest.h>

#include "MapEventFixture.h"
#include "events/MapEvent.h"
#include "events/PopUpShower.h"
#include "events/PopUpsManager.h"
#include "events/PopupButton.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
class PopUpDebug : public MapEventFixture {
protected:
    PopUpDebug() { Open(); }
    DebugConsole& Console() { return engine.GetServices().console; }
};

std::vector<std::string> EventNames() {
    return {"GiveProvEvent", "MoneyCrisisEvent", "VirusEvent",
            "TakeProvEvent", "NukeWarEvent",     "NewCountryEvent"};
}
}  // namespace

TEST_F(PopUpDebug, TheListNamesEveryPopUpAndEachButtonShowsItWithoutEvent) {
    Reload();
    ASSERT_TRUE(Console().Run("popup"));
    const auto& out = Console().Output();
    const std::vector<std::string> listed(out.end() - 6, out.end());
    EXPECT_EQ(listed, EventNames());
    ASSERT_EQ(events.shower->Buttons().size(), 6u);
    EXPECT_EQ(
        events.shower->Buttons().front()->GetObject().GetComponentInChildren<Text>(true)->GetText(),
        "GiveProv");
}

TEST_F(PopUpDebug, AnUnknownNameFails) {
    EXPECT_FALSE(Console().Run("popup Earthquake"));
}

class QueuedByName : public PopUpDebug, public testing::WithParamInterface<std::string> {};

TEST_P(QueuedByName, ShowsOrSkipsWithoutAnError) {
    const std::string name = GetParam();
    Log::Clear();
    ASSERT_TRUE(Console().Run("popup " + PopupButton::ShownName(name)));
    // Queued once the map's start has called its listeners, one a frame.
    Seconds(1);
    for (const LogLine& line : Log::Lines())
        EXPECT_NE(line.level, LogLevel::Error) << name << ": " << line.text;
    EXPECT_TRUE(Log::Contains("Pop up added to queue: " + name));
}

INSTANTIATE_TEST_SUITE_P(EveryEvent, QueuedByName, testing::ValuesIn(EventNames()),
                         [](const auto& info) { return info.param; });

TEST_F(PopUpDebug, AButtonQueuesItsPopUp) {
    Button* button = events.shower->Buttons()[1]->GetButton();
    button->onClick.Invoke();
    EXPECT_EQ(PopUps().CurrentPopUp()->GetObject().Name(), "MoneyCrisisEvent");
}
