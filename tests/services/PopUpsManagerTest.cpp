// The pop-up queue: one window on screen at a time, in queue order, the next one shown when the
// current one closes, windows that refuse to open skipped; whenever nothing is on screen,
// nothing waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "services/PopUpsManager.h"

namespace {
// A window whose answers the test chooses; it notes every TryOpen in a shared list.
class TestPopUp final : public PopUp {
public:
    bool ConditionToShow() override { return true; }
    // Notes the attempt before answering, so refused windows appear in the list as well. It does
    // not activate the object itself; a window that turns active was activated outside this
    // override.
    bool TryOpen() override {
        tries->push_back(Name());
        return opens;
    }

    bool opens = true;
    // Points at the fixture's list and is dereferenced without a check, so it must be set before
    // the window is queued. Window() does that.
    std::vector<std::string>* tries = nullptr;
};
}  // namespace

// The manager is a member initializer, so it exists before the constructor body calls Init on it.
// The tests then drive it through the static PopUpsManager calls and read the result from the
// window objects, CurrentPopUp and the tries list.
class PopUpQueue : public EngineFixture {
protected:
    PopUpQueue() { manager.Init(); }

    // Builds the window inactive, so an active object later means that the queue opened it. With
    // opens set to false, TryOpen is still recorded but answers no.
    TestPopUp& Window(const std::string& name, bool opens = true) {
        SceneObject& object = scene().CreateObject(name);
        object.SetActive(false);
        TestPopUp& popUp = object.AddComponent<TestPopUp>();
        popUp.opens = opens;
        popUp.tries = &tries;
        return popUp;
    }
    std::string OnScreen() const {
        PopUp* current = manager.CurrentPopUp();
        return current ? current->Name() : "none";
    }
    static bool Shown(const PopUp& popUp) { return popUp.GetObject().ActiveSelf(); }
    // Checks one direction only: an empty screen must mean a count of 0. With a window on screen,
    // any number may be waiting and nothing is checked.
    void ExpectInvariant() const {
        if (!manager.CurrentPopUp()) EXPECT_EQ(PopUpsManager::PopUpsCount(), 0);
    }

    PopUpsManager& manager = scene().CreateObject("PopUps").AddComponent<PopUpsManager>();
    std::vector<std::string> tries;
};

TEST_F(PopUpQueue, AWindowQueuedOverAnotherWaitsUntilThatOneCloses) {
    TestPopUp& first = Window("First");
    TestPopUp& second = Window("Second");
    PopUpsManager::ToQueue(first);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Log::Contains("Pop up added to queue: First"));
    PopUpsManager::ToQueue(second);
    EXPECT_EQ(OnScreen(), "First");
    EXPECT_FALSE(Shown(second));
    // The count covers waiting windows only, not the one on screen. With First open and Second
    // behind it the count is 1, and it drops to 0 as soon as Second is shown.
    EXPECT_EQ(PopUpsManager::PopUpsCount(), 1);
    EXPECT_EQ(tries, std::vector<std::string>{"First"});
    PopUpsManager::ClosePopUp();
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(PopUpsManager::PopUpsCount(), 0);
    PopUpsManager::ClosePopUp();
    EXPECT_EQ(OnScreen(), "none");
    ExpectInvariant();
}

TEST_F(PopUpQueue, ClosingSkipsEveryWindowThatRefusesInOneCall) {
    TestPopUp& current = Window("Current");
    TestPopUp& a = Window("A", false);
    TestPopUp& b = Window("B", false);
    TestPopUp& c = Window("C");
    // Current opens at once, so A, B and C all go into the queue. A and B are not asked whether
    // they open until their turn comes.
    for (PopUp* popUp : std::vector<PopUp*>{&current, &a, &b, &c}) PopUpsManager::ToQueue(*popUp);
    // Drops the entry that Current made when it opened, so the list below holds only what the
    // single ClosePopUp call tried.
    tries.clear();
    PopUpsManager::ClosePopUp();
    EXPECT_EQ(OnScreen(), "C");
    EXPECT_TRUE(Shown(c));
    EXPECT_FALSE(Shown(a) || Shown(b) || Shown(current));
    EXPECT_EQ(tries, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(PopUpsManager::PopUpsCount(), 0);
}

TEST_F(PopUpQueue, AWindowThatRefusesWithNothingBehindItLeavesTheScreenEmpty) {
    TestPopUp& refusing = Window("Refusing", false);
    PopUpsManager::ToQueue(refusing);
    EXPECT_FALSE(Shown(refusing));
    EXPECT_EQ(OnScreen(), "none");
    ExpectInvariant();
    // A refusal must not leave the manager believing that something is open: the next window has
    // to open straight from ToQueue.
    TestPopUp& next = Window("Next");
    PopUpsManager::ToQueue(next);
    EXPECT_EQ(OnScreen(), "Next");
}

TEST_F(PopUpQueue, ClearingKeepsTheWindowOnScreenAndClosingItLeavesNothing) {
    TestPopUp& current = Window("Current");
    TestPopUp& waiting = Window("Waiting");
    PopUpsManager::ToQueue(current);
    PopUpsManager::ToQueue(waiting);
    // Queued a second time so that clearing has to remove repeated entries too. If one stayed
    // behind, closing Current would show Waiting.
    PopUpsManager::ToQueue(waiting);
    PopUpsManager::ClearPopUpsQueue();
    EXPECT_EQ(OnScreen(), "Current");
    EXPECT_EQ(PopUpsManager::PopUpsCount(), 0);
    PopUpsManager::ClosePopUp();
    EXPECT_EQ(OnScreen(), "none");
    EXPECT_FALSE(Shown(waiting));
    ExpectInvariant();
}

TEST_F(PopUpQueue, TheSameWindowQueuedTwiceIsShownTwice) {
    TestPopUp& gift = Window("Gift");
    PopUpsManager::ToQueue(gift);
    PopUpsManager::ToQueue(gift);
    // The first entry is on screen and the second waits, so a window that is already open is still
    // accepted into the queue.
    EXPECT_EQ(PopUpsManager::PopUpsCount(), 1);
    PopUpsManager::ClosePopUp();
    EXPECT_TRUE(Shown(gift));
    EXPECT_EQ(tries, (std::vector<std::string>{"Gift", "Gift"}));
    PopUpsManager::ClosePopUp();
    EXPECT_EQ(OnScreen(), "none");
}

TEST_F(PopUpQueue, AWaitingWindowDestroyedMeanwhileIsPassedOver) {
    TestPopUp& current = Window("Current");
    TestPopUp& gone = Window("Gone");
    TestPopUp& last = Window("Last");
    PopUpsManager::ToQueue(current);
    PopUpsManager::ToQueue(gone);
    PopUpsManager::ToQueue(last);
    scene().Destroy(gone.GetObject());
    // Lets a frame pass after the destroy, so that ClosePopUp meets an entry whose window is
    // already gone and has to move on to Last.
    Frames(1);
    PopUpsManager::ClosePopUp();
    EXPECT_EQ(OnScreen(), "Last");
}

TEST_F(PopUpQueue, TheNewestManagerTakesTheQueue) {
    // The fixture's manager is already in place here. Adding another component is enough to
    // redirect the static calls, with no Init call from the test.
    auto& next = scene().CreateObject("NextPopUps").AddComponent<PopUpsManager>();
    EXPECT_EQ(PopUpsManager::_intstance.Get(), &next);
    PopUpsManager::ToQueue(Window("W"));
    EXPECT_EQ(next.CurrentPopUp()->Name(), "W");
    EXPECT_EQ(manager.CurrentPopUp(), nullptr);
}

// The skin menu holds the queue while it is open: a map event waits instead of opening under it,
// the menu's own pack shop still opens over it, and the event opens once the menu closes.
TEST_F(PopUpQueue, AHeldQueueLetsOnlyWindowsOverTheFullWindowOpen) {
    TestPopUp& event = Window("Event");
    TestPopUp& shop = Window("Shop");
    // Must be set before queueing, because a window that is allowed to open does so inside
    // ToQueue.
    shop.ShowsOverHold = true;
    PopUpsManager::Hold();
    PopUpsManager::ToQueue(event);
    EXPECT_FALSE(Shown(event));
    EXPECT_EQ(OnScreen(), "none");
    PopUpsManager::ToQueue(shop);
    EXPECT_EQ(OnScreen(), "Shop");
    PopUpsManager::ClosePopUp();
    EXPECT_EQ(OnScreen(), "none");
    // Event still waits although the screen is empty. A hold is the one case here where
    // ExpectInvariant would fail, so that check comes only after Release.
    EXPECT_EQ(PopUpsManager::PopUpsCount(), 1);
    PopUpsManager::Release();
    // Release opens the waiting window itself; no frame or further queue call is needed.
    EXPECT_EQ(OnScreen(), "Event");
    EXPECT_TRUE(Shown(event));
    ExpectInvariant();
}
