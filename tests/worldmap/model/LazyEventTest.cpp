// The one-shot event: listeners one per frame in order, late listeners called at once, and
// listeners added while it fires called in the same firing.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/EngineFixture.h"
#include "worldmap/model/LazyEvent.h"

namespace {
// Fires a one-shot event as a routine on a small component and steps the frames by hand to see
// which listener has run when. The listeners append to one string, so its text shows both the
// calls and their order. The event must be set on the component before it fires.
class Firer final : public Component {
public:
    LazyEvent* event = nullptr;
    void Fire() { StartRoutine(event->Invoke()); }
};
}  // namespace

class LazyEventTest : public EngineFixture {
protected:
    void Fire() {
        auto& firer = scene().CreateObject("Firer").AddComponent<Firer>();
        firer.event = &event;
        firer.Fire();
    }

    LazyEvent event;
    std::string heard;
};

TEST_F(LazyEventTest, CallsOneListenerPerFrameThenRemembersItFired) {
    event.AddListener([&] { heard += "a"; });
    event += [&] { heard += "b"; };
    Fire();
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(event.WasInvoked());
    Frames(1);
    EXPECT_EQ(heard, "ab");
    // The second frame calls nobody: the event counts as fired only one frame after its last
    // listener.
    Frames(1);
    EXPECT_TRUE(event.WasInvoked());

    event.AddListener([&] { heard += "c"; });
    EXPECT_EQ(heard, "abc");
}

TEST_F(LazyEventTest, AListenerAddedWhileFiringRunsInTheSameFiring) {
    event.AddListener([&] {
        heard += "a";
        event.AddListener([&] { heard += "late"; });
    });
    Fire();
    Frames(3);
    EXPECT_EQ(heard, "alate");
    EXPECT_TRUE(event.WasInvoked());
}

// The throwing listener comes first, so "b" is heard only if the firing goes on past the error,
// which is logged instead.
TEST_F(LazyEventTest, AFailingListenerDoesNotStopTheOthers) {
    event.AddListener([] { throw GameError("broken listener"); });
    event.AddListener([&] { heard += "b"; });
    Fire();
    Frames(2);
    EXPECT_EQ(heard, "b");
    EXPECT_TRUE(Log::Contains("broken listener", LogLevel::Error));
}

// "b" would be called at once if the event still remembered firing.
TEST_F(LazyEventTest, RemoveAllForgetsListenersAndTheFiring) {
    event.AddListener([&] { heard += "a"; });
    Fire();
    Frames(2);
    event.RemoveAll();
    event.AddListener([&] { heard += "b"; });
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(event.WasInvoked());
}
