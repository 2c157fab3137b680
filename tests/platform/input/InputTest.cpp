// Fed input: every edge lands in a frame of its own, touches follow the mouse and the other
// way round, and typed text arrives clean.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace {

// Writes what mouse button 0 and the F1 key did in each frame, as the game's Update sees it,
// and runs a test's checks there: edges live only during their frame.
class InputProbe final : public Component {
public:
    // One entry per frame, so an index here is a frame number counted from the start of the test.
    std::vector<std::string> mouse, key;
    std::function<void()> duringUpdate;

    void Update() override {
        if (duringUpdate) duringUpdate();
        const Input& in = GetInput();
        mouse.push_back(
            Edges(in.GetMouseButton(0), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0)));
        key.push_back(
            Edges(in.GetKey(KeyCode::F1), in.GetKeyDown(KeyCode::F1), in.GetKeyUp(KeyCode::F1)));
    }

private:
    static std::string Edges(bool held, bool down, bool up) {
        // An edge wins over the held state, so a frame of pressing reads "down" and not "held".
        // Were both edges to land in one frame, only "down" would be written and the expected "up"
        // would be missing.
        return down ? "down" : up ? "up" : held ? "held" : "-";
    }
};

class InputTest : public EngineFixture {
protected:
    // The EngineFixture base is built before the members, so the scene already exists here. The
    // scene's object holds the probe and the fixture keeps just a reference.
    InputTest() : probe(scene().CreateObject("probe").AddComponent<InputProbe>()) {}
    Input& input() { return engine.GetInput(); }
    // One frame, with checks made in the middle of it.
    void Frame(std::function<void()> checks) {
        // The checks mostly capture a test's locals by reference, so they are dropped after their
        // frame and cannot run in a later one.
        probe.duringUpdate = std::move(checks);
        Frames(1);
        probe.duringUpdate = nullptr;
    }

    InputProbe& probe;
};

struct EdgeCase {
    const char* name;
    std::vector<std::pair<int, bool>> fedInFirstFrame;  // (button, down) in the order fed
    // Its length also sets how many frames the test runs.
    std::vector<std::string> wantFrames;
};

class MouseEdges : public InputTest, public testing::WithParamInterface<EdgeCase> {};

// The probe watches button 0 and F1, so the same edges go to both and must give the same list. For
// a press and release fed together, frame 1 reads "down", the release waits and makes frame 2
// "up", and frame 3 is idle.
TEST_P(MouseEdges, EachEdgeGetsAFrameOfItsOwn) {
    for (const auto& [button, down] : GetParam().fedInFirstFrame) {
        input().FeedMouseButton(button, down);
        input().FeedKey(KeyCode::F1, down);
    }
    Frames(int(GetParam().wantFrames.size()));
    EXPECT_EQ(probe.mouse, GetParam().wantFrames);
    EXPECT_EQ(probe.key, GetParam().wantFrames) << "keys latch like buttons";
}

// Two taps fed at once need four frames, one for each edge, and a fifth shows that nothing is left
// over. A second press without a release changes nothing, so its frame reads "held". The names
// become part of the test names, where only letters, digits and underscores may stand.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseEdges,
    testing::Values(
        EdgeCase{"press_and_release_together", {{0, true}, {0, false}}, {"down", "up", "-"}},
        EdgeCase{"tap_twice_in_one_frame",
                 {{0, true}, {0, false}, {0, true}, {0, false}},
                 {"down", "up", "down", "up", "-"}},
        EdgeCase{"press_held", {{0, true}}, {"down", "held", "held"}},
        EdgeCase{"repeated_press_is_one_press", {{0, true}, {0, true}}, {"down", "held"}},
        EdgeCase{"release_without_press", {{0, false}}, {"-", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The release has to wait for the second frame, and the later move must not overtake it. Otherwise
// a press made at (10, 10) would be seen at (50, 60).
TEST_F(InputTest, EventsFedAfterAWaitingEdgeWaitWithIt) {
    input().FeedMouseMove(10, 10);
    input().FeedMouseButton(0, true);
    input().FeedMouseButton(0, false);
    input().FeedMouseMove(50, 60);
    Frames(1);
    EXPECT_EQ(input().MousePosition(), Vector3(10, 10, 0)) << "the move fed after the release";
    Frames(1);
    EXPECT_EQ(input().MousePosition(), Vector3(50, 60, 0));
}

TEST_F(InputTest, MouseButtonZeroIsTheFirstTouch) {
    std::vector<Touch> seen;
    input().FeedMouseMove(100, 200);
    input().FeedMouseButton(0, true);
    Frames(1);
    // A touch keeps its phase after the frame has run, until the next one, so it can be read here
    // without the probe.
    seen.push_back(input().GetTouch(0));
    input().FeedMouseMove(130, 190);
    Frames(1);
    seen.push_back(input().GetTouch(0));
    Frames(1);
    // Nothing was fed for this frame, so the touch stays with a zero delta instead of repeating
    // the last move of (30, -10).
    seen.push_back(input().GetTouch(0));
    input().FeedMouseButton(0, false);
    Frames(1);
    // The lifted touch is still listed during its Ended frame and leaves the list in the next,
    // after which index 0 is out of range and throws.
    seen.push_back(input().GetTouch(0));
    Frames(1);
    EXPECT_EQ(input().TouchCount(), 0);
    EXPECT_THROW(input().GetTouch(0), GameError);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].position, Vector2(100, 200));
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[1].deltaPosition, Vector2(30, -10));
    EXPECT_EQ(seen[2].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[2].deltaPosition, Vector2(0, 0));
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
}

// The 3 and 7 are finger ids, while GetTouch takes a place in the list: finger 3 is at 0 and
// finger 7 at 1. Edges of different fingers do not wait for each other, so both begin in one
// frame.
TEST_F(InputTest, TwoFingersPinchWhileTheFirstDrivesTheMouse) {
    input().FeedTouch(3, TouchPhase::Began, 100, 100);
    input().FeedTouch(7, TouchPhase::Began, 300, 300);
    Frame([&] {
        // A count of 2 also shows that the mouse press made from the first finger does not come
        // back as a third touch. A failed ASSERT leaves only this lambda, not the test.
        ASSERT_EQ(input().TouchCount(), 2);
        EXPECT_TRUE(input().GetMouseButtonDown(0));
        EXPECT_EQ(input().MousePosition(), Vector3(100, 100, 0));
    });

    input().FeedTouch(3, TouchPhase::Moved, 90, 90);
    input().FeedTouch(7, TouchPhase::Moved, 320, 310);
    Frames(1);
    EXPECT_EQ(input().GetTouch(0).deltaPosition, Vector2(-10, -10));
    EXPECT_EQ(input().GetTouch(1).deltaPosition, Vector2(20, 10));
    EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input().MousePosition(), Vector3(90, 90, 0));

    input().FeedTouch(7, TouchPhase::Ended, 320, 310);
    Frames(1);
    EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButton(0)) << "the second finger is not the mouse";
    // Cancelling the first finger must let go of mouse button 0 just as lifting it would, or the
    // button would stay held with no finger down.
    input().FeedTouch(3, TouchPhase::Canceled, 90, 90);
    Frame([&] {
        EXPECT_TRUE(input().GetMouseButtonUp(0));
        EXPECT_EQ(input().TouchCount(), 1) << "the lifted finger, not an emulated one";
    });
    Frames(1);
    EXPECT_EQ(input().TouchCount(), 0);
}

// All three events carry the same finger id and so queue up, one per frame. The second Began opens
// a new touch, which takes place 0 because the ended one has already gone.
TEST_F(InputTest, AQuickTapOfAFingerBeginsAndEndsInSeparateFrames) {
    input().FeedTouch(1, TouchPhase::Began, 10, 10);
    input().FeedTouch(1, TouchPhase::Ended, 12, 10);
    input().FeedTouch(1, TouchPhase::Began, 40, 40);
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        phases.push_back(input().GetTouch(0).phase);
    }
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}));
    EXPECT_EQ(probe.mouse, (std::vector<std::string>{"down", "up", "down"}));
}

TEST_F(InputTest, LosingFocusReleasesEverythingHeld) {
    input().FeedMouseButton(1, true);
    input().FeedKey(KeyCode::Space, true);
    input().FeedTouch(2, TouchPhase::Began, 5, 5);
    Frames(1);
    EXPECT_TRUE(input().AnyKey());
    // One call releases a button, a key and a finger, all in the same frame. The finger ends as
    // Canceled, not Ended, so a lost focus can be told from a real lift.
    input().FeedReleaseAll();
    Frame([&] {
        EXPECT_TRUE(input().GetMouseButtonUp(1));
        EXPECT_TRUE(input().GetKeyUp(KeyCode::Space));
        EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Canceled);
    });
    Frames(1);
    EXPECT_FALSE(input().AnyKey());
}

TEST_F(InputTest, AnyKeyDownSeesKeysButtonsAndFingers) {
    Frames(1);
    EXPECT_FALSE(input().AnyKeyDown());
    // Nothing is let go between rounds, so the button and the finger arrive while A is still held
    // and must count as new presses all the same.
    for (const auto& feed : std::vector<std::function<void()>>{
             [&] { input().FeedKey(KeyCode::A, true); }, [&] { input().FeedMouseButton(2, true); },
             [&] { input().FeedTouch(4, TouchPhase::Began, 1, 1); }}) {
        feed();
        Frame([&] { EXPECT_TRUE(input().AnyKeyDown()); });
        Frame([&] {
            EXPECT_FALSE(input().AnyKeyDown());
            EXPECT_TRUE(input().AnyKey());
        });
    }
}

TEST_F(InputTest, WheelAndTextAddUpOverTheFrameAndThenClear) {
    input().FeedWheel(1);
    input().FeedWheel(0.5f);
    input().FeedText("Fr");
    // The plain letter a is written as \x61 because a hex escape takes in every hex digit after
    // it, and "\xa7a" would be read as one number.
    input().FeedText("an\xc3\xa7\x61\xe2\x82\xac");  // "ança€"
    Frame([&] {
        EXPECT_EQ(input().MouseScrollDelta(), Vector2(0, 1.5f));
        EXPECT_EQ(input().InputString(), "Fran\xc3\xa7\x61\xe2\x82\xac");
    });
    // Nothing is fed for this frame, so the sums of the last one, 1 + 0.5 for the wheel and the
    // joined text, must not carry over.
    Frame([&] {
        EXPECT_EQ(input().MouseScrollDelta(), Vector2(0, 0));
        EXPECT_EQ(input().InputString(), "");
    });
}

TEST_F(InputTest, TypedTextDropsBrokenUtf8AndControlCharacters) {
    // Dropped are the control characters 0x01, 0x7f and newline, the byte 0xff, a lead byte 0xc3
    // with no continuation, an encoded surrogate (ed a0 80) and an overlong form (c0 af). The "("
    // after the broken lead byte is kept, since it is valid by itself. The literal is split before
    // "c" so that the letter does not join the escape.
    input().FeedText(
        "a\x01\x7f\n\xff\xc3(b\xed\xa0\x80\xc0\xaf"
        "c");
    Frame([&] { EXPECT_EQ(input().InputString(), "a(bc"); });
}

TEST_F(InputTest, UnknownButtonsAndKeysAreIgnored) {
    input().FeedMouseButton(7, true);
    input().FeedMouseButton(-1, true);
    // Count is one past the last key, so it would index just beyond a table sized by it. Asking
    // about such a key or button gives false, where GetTouch throws.
    input().FeedKey(KeyCode::Count, true);
    Frames(1);
    EXPECT_FALSE(input().AnyKey());
    EXPECT_FALSE(input().GetMouseButton(7));
    EXPECT_FALSE(input().GetKey(KeyCode::Count));
}

TEST(KeyCodeNames, EveryKeyReadsBackFromItsName) {
    for (int k = 1; k < int(KeyCode::Count); ++k)
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(KeyCode(k))), KeyCode(k)) << k;
    EXPECT_EQ(KeyCodeFromName("BackQuote"), KeyCode::BackQuote);
    // Names are matched with their case, and an unknown one gives None instead of an error.
    EXPECT_EQ(KeyCodeFromName("f1"), KeyCode::None);
}

}  // namespace
