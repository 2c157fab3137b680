/*
 * Checks that listeners may change an event's list while it is being invoked: additions wait,
 * removals count at once.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"

TEST(Event, ListenersAddedDuringInvokeWaitForTheNextOne) {
    Event<int> e;
    std::vector<int> calls;
    e.AddListener([&](int v) {
        calls.push_back(v);
        // Each call adds one more listener, so the second Invoke calls the original and the one
        // added by the first.
        e.AddListener([&](int w) { calls.push_back(100 + w); });
    });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 102}));
}

TEST(Event, ListenersRemovedDuringInvokeAreNotCalledAgain) {
    Event<> e;
    int first = 0, second = 0;
    ListenerHandle h2;
    ListenerHandle h1 = e.AddListener([&] {
        ++first;
        e.RemoveListener(h2);
        // Handles are captured by reference because both are assigned after this lambda is made.
        e.RemoveListener(h1);  // removes itself while running
    });
    h2 = e.AddListener([&] { ++second; });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST(Event, RemoveAllDuringInvokeStopsTheRest) {
    Event<> e;
    int later = 0;
    e.AddListener([&] { e.RemoveAllListeners(); });
    e.AddListener([&] { ++later; });
    e.Invoke();
    EXPECT_EQ(later, 0);
}
