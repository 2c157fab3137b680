/*
 * Runs coroutines on a host component and checks when each kind of wait resumes them and what ends
 * them. The host's routines leave their traces in its stamps, ticks and flags, which the tests
 * read between frames. Two free routines hold a counting guard instead, so that a coroutine frame
 * left behind after a stop can be seen.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Component.h"

namespace {
struct Host : Component {
    std::vector<double> stamps;
    int ticks = 0;
    bool innerDone = false;
    bool flag = false;

    void Stamp() { stamps.push_back(GetTime().time); }

    Routine EverySecond() {
        for (;;) {
            co_await Wait::Seconds(1);
            Stamp();
        }
    }
    Routine RealSecond() {
        co_await Wait::RealSeconds(1);
        Stamp();
    }
    Routine Inner() {
        co_await Wait::Frame();
        co_await Wait::Frame();
        innerDone = true;
    }
    Routine Outer() {
        co_await Inner();
        Stamp();
    }
    Routine Fixed() {
        for (;;) {
            co_await Wait::FixedStep();
            ++ticks;
        }
    }
    Routine UntilFlag() {
        // The condition reads the host through this, so the host has to live as long as the
        // routine waits.
        co_await Wait::Until([this] { return flag; });
        Stamp();
    }
    Routine Throwing() {
        // The wait moves the throw out of StartRoutine and into a later resume by the engine.
        co_await Wait::Frame();
        throw GameError("routine failed");
    }
};

// Counts its live frames, so a leak after a stop shows as a non-zero count.
int g_liveFrames = 0;
struct FrameGuard {
    FrameGuard() { ++g_liveFrames; }
    ~FrameGuard() { --g_liveFrames; }
};
Routine Guarded() {
    FrameGuard guard;
    for (;;) co_await Wait::Frame();
}
// Guarded never returns, so both guards go away only when the two coroutine frames are destroyed
// from outside.
Routine GuardedOuter() {
    FrameGuard guard;
    co_await Guarded();
}
}  // namespace

class Routines : public EngineFixture {
protected:
    Host& host = scene().CreateObject("host").AddComponent<Host>();
};

TEST_F(Routines, SecondsFollowGameTimeAndTimeScale) {
    host.StartRoutine(host.EverySecond());
    // Stamps fall due at 1 and 2 seconds; the extra 0.01 keeps rounding of the frame times from
    // pushing the second one out.
    Seconds(2.01);
    ASSERT_EQ(host.stamps.size(), 2u);
    engine.GetTime().timeScale = 2;
    Seconds(1.01);  // two more game seconds
    EXPECT_EQ(host.stamps.size(), 4u);
    engine.GetTime().timeScale = 0;
    Seconds(5);
    EXPECT_EQ(host.stamps.size(), 4u);
}

TEST_F(Routines, RealSecondsIgnoreTimeScale) {
    engine.GetTime().timeScale = 0;
    host.StartRoutine(host.RealSecond());
    Seconds(0.9);
    EXPECT_TRUE(host.stamps.empty());
    Seconds(0.2);
    EXPECT_EQ(host.stamps.size(), 1u);
}

TEST_F(Routines, NestedRoutineResumesItsParentWhenItEnds) {
    host.StartRoutine(host.Outer());
    // Inner waits for two frames: the first passes one wait, the second ends Inner and runs the
    // rest of Outer at once, without a further frame.
    Frames(1);
    EXPECT_FALSE(host.innerDone);
    Frames(1);
    EXPECT_TRUE(host.innerDone);
    EXPECT_EQ(host.stamps.size(), 1u);
}

TEST_F(Routines, FixedStepResumesOncePerPhysicsStep) {
    host.StartRoutine(host.Fixed());
    Seconds(1);
    // Fifty steps in one second means a physics step of 0.02 seconds.
    EXPECT_EQ(host.ticks, 50);
}

TEST_F(Routines, UntilChecksOncePerFrame) {
    host.StartRoutine(host.UntilFlag());
    Frames(5);
    EXPECT_TRUE(host.stamps.empty());
    host.flag = true;
    Frames(1);
    EXPECT_EQ(host.stamps.size(), 1u);
}

TEST_F(Routines, StopDeactivateAndDestroyEndTheFramesWithoutLeak) {
    RoutineHandle h = host.StartRoutine(GuardedOuter());
    // No frame has run yet, so StartRoutine itself ran the outer body and the nested one up to
    // their first wait.
    EXPECT_EQ(g_liveFrames, 2);
    host.StopRoutine(h);
    EXPECT_EQ(g_liveFrames, 0);

    host.StartRoutine(GuardedOuter());
    // Deactivating ends the routine rather than pausing it, so a new one is started after the
    // object is active again.
    host.GetObject().SetActive(false);
    EXPECT_EQ(g_liveFrames, 0);
    EXPECT_FALSE(host.StartRoutine(GuardedOuter()));  // inactive objects run nothing

    host.GetObject().SetActive(true);
    host.StartRoutine(GuardedOuter());
    scene().Destroy(host.GetObject());
    Frames(1);
    EXPECT_EQ(g_liveFrames, 0);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    host.StartRoutine(host.Throwing());
    Frames(3);
    EXPECT_TRUE(Log::Contains("routine failed", LogLevel::Error));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST(RoutineScale, TenThousandWaitingRoutinesAllResume) {
    Engine engine;
    Host& host = engine.GetScene().CreateObject("host").AddComponent<Host>();
    // Inner ends after two frames, so a count of zero after the run means that none of them missed
    // a resume.
    for (int i = 0; i < 10000; ++i) host.StartRoutine(host.Inner());
    engine.Run(2);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}
