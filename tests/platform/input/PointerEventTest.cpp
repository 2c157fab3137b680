// Pointer events: routed to the UI before the world, to the handler that took the press, with
// clicks told apart from drags, and safe when the pressed object goes away.
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"

namespace {

using Events = std::vector<std::string>;

// Drives the event system with fed mouse input and compares the ordered list of callbacks each
// object received. A PointerProbe on an object makes it a handler and logs what it hears, while
// fake raycasters play the UI above the colliders. The fixture's helpers feed input first and then
// run a frame, and the tests read the logs after that frame. Logs are not cleared between clicks,
// so later checks in a test count from its start. Press and release fall in separate frames.
class PointerProbe final : public Component {
public:
    std::vector<std::string> events;
    // Overwritten by each event, so after a full click it holds the data of the click, not that of
    // the press.
    PointerEventData last;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
    void OnScroll(const PointerEventData& e) override { Note("scroll", e); }

private:
    void Note(const char* name, const PointerEventData& e) {
        events.push_back(name);
        last = e;
    }
};

// Stands in for a UI canvas: one screen rectangle that shows one object.
class FakeUiRaycaster final : public IPointerRaycaster {
public:
    FakeUiRaycaster(SceneObject& shown, Vector2 min, Vector2 max, int order = 0)
        : _shown(shown), _min(min), _max(max), _order(order) {}
    // Both edges of the rectangle count as inside. A null Ref adds no hit, so the pointer then
    // falls through to whatever lies below.
    void Raycast(Vector2 p, std::vector<PointerHit>& out) override {
        if (p.x >= _min.x && p.x <= _max.x && p.y >= _min.y && p.y <= _max.y && _shown)
            out.push_back({_shown, Vector3(p)});
    }
    int SortOrder() const override { return _order; }

private:
    Ref<SceneObject> _shown;
    Vector2 _min, _max;
    int _order;
};

// The main camera shows 5 world units above and below the screen centre: 192 pixels a unit,
// the world origin at pixel (540, 960).
class PointerEventTest : public EngineFixture {
protected:
    // Half the view height is 5 units, so 960 / 5 = 192 pixels a unit. The tests build screen
    // points as kOrigin plus world units times kPixelsPerUnit.
    static constexpr Vector2 kOrigin{540, 960};
    static constexpr float kPixelsPerUnit = 192;

    PointerEventTest() {
        SceneObject& camera = scene().CreateObject("camera");
        camera.SetTag("MainCamera");
        // Set back along z so that targets at z 0 to 5 all lie in front, and a smaller z is nearer
        // to the camera.
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
    }

    Input& input() { return engine.GetInput(); }
    EventSystem& events() { return input().Events(); }

    // With `handles` false the object has a collider but no probe: it can be hit, yet has no
    // handler of its own. EventsOf must not be called on such an object, because it dereferences
    // the probe without a check.
    SceneObject& WorldTarget(const std::string& name, Vector3 position, float radius = 1,
                             bool handles = true) {
        SceneObject& object = scene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<CircleCollider2D>().radius = radius;
        if (handles) object.AddComponent<PointerProbe>();
        return object;
    }
    static std::vector<std::string>& EventsOf(SceneObject& o) {
        return o.GetComponent<PointerProbe>()->events;
    }

    void MoveTo(Vector2 screen) {
        input().FeedMouseMove(screen.x, screen.y);
        Frames(1);
    }
    // The move and the button go into the same frame, so the press lands at `screen` without a
    // frame of hovering there first.
    void Press(Vector2 screen) {
        input().FeedMouseMove(screen.x, screen.y);
        input().FeedMouseButton(0, true);
        Frames(1);
    }
    // Lets go wherever the pointer was last moved to. A test that wants a release elsewhere calls
    // MoveTo between Press and Release.
    void Release() {
        input().FeedMouseButton(0, false);
        Frames(1);
    }
    void Click(Vector2 screen) {
        Press(screen);
        Release();
    }
};

TEST_F(PointerEventTest, ATapOnAWorldColliderIsDownUpAndClick) {
    SceneObject& node = WorldTarget("node", {1, 0});
    // Pixel (732, 960) is world x = 1, the middle of the node, which is also the value expected in
    // worldPosition below.
    Click(kOrigin + Vector2(kPixelsPerUnit, 0));
    EXPECT_EQ(EventsOf(node), (Events{"down", "up", "click"}));
    const PointerEventData& e = node.GetComponent<PointerProbe>()->last;
    EXPECT_EQ(e.pointerPress, &node);
    EXPECT_EQ(e.clickCount, 1);
    EXPECT_FALSE(e.dragging);
    EXPECT_NEAR(e.worldPosition.x, 1, 1e-4);
}

TEST_F(PointerEventTest, TheUiLiesOverTheWorldAndAnswersIsPointerOverUI) {
    SceneObject& node = WorldTarget("node", {0, 0});
    SceneObject& button = scene().CreateObject("button");
    button.AddComponent<PointerProbe>();
    // The raycaster reports the image, which has no probe, so the events have to climb to its
    // parent, the button.
    SceneObject& image = scene().CreateObject("image", &button);  // takes no events itself
    FakeUiRaycaster ui(image, {400, 900}, {700, 1000});
    events().AddRaycaster(ui);

    Click(kOrigin);
    EXPECT_EQ(EventsOf(button), (Events{"down", "up", "click"})) << "the image's button";
    EXPECT_TRUE(EventsOf(node).empty());
    EXPECT_TRUE(events().IsPointerOverUI());

    // Pixel (540, 810) is below the panel's y range of 900 to 1000, but only 150 / 192 = 0.78
    // units from the node's middle, inside its radius of 1.
    MoveTo(kOrigin + Vector2(0, -150));  // still on the node, off the panel
    EXPECT_FALSE(events().IsPointerOverUI());
    Click(kOrigin + Vector2(0, -150));
    EXPECT_EQ(EventsOf(node), (Events{"down", "up", "click"}));

    events().RemoveRaycaster(ui);
    Click(kOrigin);
    // Three events from the click beside the panel and three from this one, now that nothing
    // covers the node at the origin.
    EXPECT_EQ(EventsOf(node).size(), 6u);
}

// The panel has neither a probe nor a parent to climb to. The hit still uses up the pointer, so
// finding no handler must not send the search on to the world.
TEST_F(PointerEventTest, AUiElementWithoutHandlerStillShieldsTheWorld) {
    SceneObject& node = WorldTarget("node", {0, 0});
    SceneObject& panel = scene().CreateObject("panel");
    FakeUiRaycaster ui(panel, {0, 0}, {1080, 1920});
    events().AddRaycaster(ui);
    Click(kOrigin);
    EXPECT_TRUE(EventsOf(node).empty());
}

TEST_F(PointerEventTest, TheHigherCanvasWins) {
    SceneObject& low = scene().CreateObject("low");
    low.AddComponent<PointerProbe>();
    SceneObject& high = scene().CreateObject("high");
    high.AddComponent<PointerProbe>();
    FakeUiRaycaster lowUi(low, {0, 0}, {1080, 1920}, 0);
    FakeUiRaycaster highUi(high, {0, 0}, {1080, 1920}, 5);
    events().AddRaycaster(lowUi);
    events().AddRaycaster(highUi);
    Click(kOrigin);
    EXPECT_EQ(EventsOf(high).size(), 3u);
    EXPECT_TRUE(EventsOf(low).empty());
    events().RemoveRaycaster(lowUi);
    events().RemoveRaycaster(highUi);
}

// Both have order 0 and cover the whole screen, so the order of the AddRaycaster calls is all that
// decides: the one added last is on top.
TEST_F(PointerEventTest, OfTwoCanvasesWithTheSameOrderTheLaterTakesThePointer) {
    SceneObject& first = scene().CreateObject("first");
    first.AddComponent<PointerProbe>();
    SceneObject& later = scene().CreateObject("later");
    later.AddComponent<PointerProbe>();
    FakeUiRaycaster firstUi(first, {0, 0}, {1080, 1920}, 0);
    FakeUiRaycaster laterUi(later, {0, 0}, {1080, 1920}, 0);
    events().AddRaycaster(firstUi);
    events().AddRaycaster(laterUi);
    Click(kOrigin);
    EXPECT_EQ(EventsOf(later).size(), 3u);
    EXPECT_TRUE(EventsOf(first).empty());
    events().RemoveRaycaster(firstUi);
    events().RemoveRaycaster(laterUi);
}

struct DragCase {
    const char* name;
    // Each entry is an offset from the press point, not from the entry before it, and gets a frame
    // of its own.
    std::vector<Vector2> movesWhileHeld;  // pixels from the press
    Events want;
};

class PointerDrag : public PointerEventTest, public testing::WithParamInterface<DragCase> {};

// The node's radius of 1 unit is 192 pixels, so the moves used here, at most 60 pixels, stay on
// the node. The outcome depends on the distance moved, not on leaving the target.
TEST_P(PointerDrag, AMoveBeyondTheThresholdIsADragNotAClick) {
    SceneObject& node = WorldTarget("node", {0, 0});
    Press(kOrigin);
    for (Vector2 move : GetParam().movesWhileHeld) MoveTo(kOrigin + move);
    Release();
    EXPECT_EQ(EventsOf(node), GetParam().want);
}

// The jitter strays at most about 6.3 pixels, the length of (6, -2), and stays a click. In "drag"
// the first move gives both begin and drag, the second one more drag, and the repeated (60, 0)
// nothing, since the pointer did not move. In the last case the pointer is released exactly on the
// press point, yet the drag that began at 50 pixels still rules out the click. In both drags "up"
// comes before "end".
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerDrag,
    testing::Values(DragCase{"jitter_is_a_click", {{4, 3}, {6, -2}}, {"down", "up", "click"}},
                    DragCase{"drag",
                             {{30, 0}, {60, 0}, {60, 0}},
                             {"down", "begin", "drag", "drag", "up", "end"}},
                    DragCase{"drag_back_to_the_press_is_no_click",
                             {{50, 0}, {0, 0}},
                             {"down", "begin", "drag", "drag", "up", "end"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventTest, ReleasingOverAnotherTargetIsNoClick) {
    SceneObject& a = WorldTarget("a", {-1.5f, 0}, 0.5f);
    SceneObject& b = WorldTarget("b", {1.5f, 0}, 0.5f);
    // The slide from a to b is 3 units, or 576 pixels. Under a threshold of 1000 it starts no
    // drag, so only the change of target can prevent the click.
    events().dragThreshold = 1000;  // a long press-and-slide, with no drag
    Press(kOrigin + Vector2(-1.5f * kPixelsPerUnit, 0));
    MoveTo(kOrigin + Vector2(1.5f * kPixelsPerUnit, 0));
    Release();
    // The release goes to the object that took the press, even with the pointer elsewhere. b is
    // hovered but gets no events, as it never had a press.
    EXPECT_EQ(EventsOf(a), (Events{"down", "up"}));
    EXPECT_TRUE(EventsOf(b).empty());
    EXPECT_EQ(events().Hovered(), &b);
}

// With the camera at z = -10, front is 11 units away and back is 15, so front is hit although back
// was created first. Front has no probe, so the click goes up to holder.
TEST_F(PointerEventTest, TheColliderNearestTheCameraIsOnTopAndChildrenBubbleToTheirHandler) {
    SceneObject& back = WorldTarget("back", {0, 0, 5});
    SceneObject& front = WorldTarget("front", {0, 0, 1}, 1, false);
    SceneObject& holder = scene().CreateObject("holder");
    holder.AddComponent<PointerProbe>();
    front.SetParent(&holder);
    Click(kOrigin);
    EXPECT_EQ(EventsOf(holder), (Events{"down", "up", "click"}));
    EXPECT_TRUE(EventsOf(back).empty());

    // Now no enabled handler is left on the way up from front. The hit is chosen before a handler
    // is looked for, so back still gets nothing.
    holder.GetComponent<PointerProbe>()->SetEnabled(false);
    Click(kOrigin);
    EXPECT_TRUE(EventsOf(back).empty()) << "the front collider still covers the back one";
}

// Two circles at one depth overlap, as touch areas grown to a finger's width do: a tap takes the
// one whose middle is nearest, whichever entered the world first.
struct OverlapCase {
    const char* name;
    // Both circles have radius 1, so a tap at 0.3 is inside both, 0.3 from the first middle and
    // 0.7 from the second. The tap at 0.7 mirrors this, so a rule that went by creation order
    // would fail one of the two cases.
    float tapX;  // world units, the circles' middles at 0 and 1
    const char* wanted;
};

class OverlappingTargets : public PointerEventTest,
                           public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlappingTargets, TheTapGoesToTheNearestMiddle) {
    SceneObject& first = WorldTarget("first", {0, 0});
    SceneObject& second = WorldTarget("second", {1, 0});
    Click(kOrigin + Vector2(GetParam().tapX * kPixelsPerUnit, 0));
    SceneObject& wanted = std::string(GetParam().wanted) == "first" ? first : second;
    SceneObject& other = &wanted == &first ? second : first;
    EXPECT_EQ(EventsOf(wanted), (Events{"down", "up", "click"}));
    EXPECT_TRUE(EventsOf(other).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlappingTargets,
                         testing::Values(OverlapCase{"NearTheFirst", 0.3f, "first"},
                                         OverlapCase{"NearTheSecond", 0.7f, "second"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts how often the event system looks under the pointer.
class CountingRaycaster final : public IPointerRaycaster {
public:
    int casts = 0;
    // Adds no hit, so it counts the lookups without shielding the world, and the node below still
    // gets its click.
    void Raycast(Vector2, std::vector<PointerHit>&) override { ++casts; }
};

TEST_F(PointerEventTest, AStillPointerIsNotLookedUnderUntilAsked) {
    SceneObject& node = WorldTarget("node", {0, 0});
    CountingRaycaster counter;
    events().AddRaycaster(counter);
    Press(kOrigin);
    // Taken as a baseline, because the test only asks that a press looks at least once, not how
    // many times.
    const int afterPress = counter.casts;
    EXPECT_GT(afterPress, 0);
    Frames(30);
    EXPECT_EQ(counter.casts, afterPress) << "held still, nothing to look up";
    // Three pixels are enough to cause a new lookup but too few to start a drag, so the release
    // below still makes a click.
    MoveTo(kOrigin + Vector2(3, 0));
    EXPECT_GT(counter.casts, afterPress) << "a move looks again";
    Release();
    EXPECT_EQ(EventsOf(node), (Events{"down", "up", "click"}));
    events().RemoveRaycaster(counter);
}

// The pointer stays still after the first move, so a result remembered from that move would be out
// of date. Hovered must follow a new object, and then a new raycaster, without further input.
TEST_F(PointerEventTest, WhatAppearsUnderAStillPointerIsHovered) {
    MoveTo(kOrigin);
    EXPECT_EQ(events().Hovered(), nullptr);
    SceneObject& node = WorldTarget("node", {0, 0});
    Frames(1);
    EXPECT_EQ(events().Hovered(), &node);
    SceneObject& panel = scene().CreateObject("panel");
    FakeUiRaycaster ui(panel, {0, 0}, {1080, 1920});
    events().AddRaycaster(ui);
    Frames(1);
    // Hovered names the object that was hit, whether or not it handles events: the panel has no
    // probe.
    EXPECT_EQ(events().Hovered(), &panel) << "the window opened over the node";
    events().RemoveRaycaster(ui);
}

TEST_F(PointerEventTest, AQuickSecondClickCountsTwo) {
    SceneObject& node = WorldTarget("node", {0, 0});
    Click(kOrigin);
    Click(kOrigin);
    EXPECT_EQ(node.GetComponent<PointerProbe>()->last.clickCount, 2);
    // Sixty idle frames outlast the time allowed between clicks of one series, so the count starts
    // again at 1 instead of going on to 3.
    Frames(60);
    Click(kOrigin);
    EXPECT_EQ(node.GetComponent<PointerProbe>()->last.clickCount, 1);
}

// Scrolling needs no press: the move and the wheel arrive in one frame, and the probe hears
// nothing but the scroll. The single wheel value is delivered as the y part of scrollDelta.
TEST_F(PointerEventTest, TheWheelScrollsWhatIsUnderThePointer) {
    SceneObject& node = WorldTarget("node", {0, 0});
    input().FeedMouseMove(kOrigin.x, kOrigin.y);
    input().FeedWheel(-2);
    Frames(1);
    EXPECT_EQ(EventsOf(node), (Events{"scroll"}));
    EXPECT_EQ(node.GetComponent<PointerProbe>()->last.scrollDelta, Vector2(0, -2));
}

TEST_F(PointerEventTest, APressedTargetDestroyedMidPressIsSafe) {
    SceneObject& node = WorldTarget("node", {0, 0});
    Press(kOrigin);
    scene().Destroy(node);
    // Gives the destruction a frame to take effect while the button is still held. From here on
    // the test no longer touches `node`.
    Frames(1);
    // Farther than the 30 pixels that start a drag in the drag cases, so both a drag and a release
    // come due for an object that is gone.
    MoveTo(kOrigin + Vector2(80, 0));
    Release();
    EXPECT_EQ(events().Hovered(), nullptr);
    // A new target at the same place must get a complete click, which shows that the broken-off
    // press left no state behind.
    SceneObject& other = WorldTarget("other", {0, 0});
    Click(kOrigin);
    EXPECT_EQ(EventsOf(other), (Events{"down", "up", "click"}));
}

TEST_F(PointerEventTest, ADestroyedUiRaycasterIsSkipped) {
    SceneObject& node = WorldTarget("node", {0, 0});
    SceneObject& canvas = scene().CreateObject("canvas");
    // Here the raycaster is a component of the canvas and goes away with it, without a call to
    // RemoveRaycaster. It reports a hit at every point, so if it were still asked, the node could
    // not get the click.
    class CanvasRaycaster final : public Component, public IPointerRaycaster {
    public:
        void Raycast(Vector2 p, std::vector<PointerHit>& out) override {
            out.push_back({Ref<SceneObject>(GetObject()), Vector3(p)});
        }
    };
    events().AddRaycaster(canvas.AddComponent<CanvasRaycaster>());
    EXPECT_TRUE(events().IsPointerOverUI());
    scene().Destroy(canvas);
    Frames(1);
    EXPECT_FALSE(events().IsPointerOverUI());
    Click(kOrigin);
    EXPECT_EQ(EventsOf(node).size(), 3u);
}

}  // namespace
