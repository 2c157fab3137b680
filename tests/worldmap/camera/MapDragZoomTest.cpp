// Dragging and zooming the map: the drag bounds, dropped jumps, the map state gate, a drag that
// cuts a camera move short, the same drag in every window and at every frame rate, and the zoom
// limits of the pinch, the wheel and the zoom buttons.
#include <string>
#include <vector>

#include "CameraFixture.h"

namespace {

class MapDrag : public CameraFixture {
protected:
    MapDrag() {
        movement = &scene().CreateObject("Map Movement").AddComponent<RegionMapMovement>();
        movement->_cameraRectMax = Rect(-10, -5, 20, 10);
    }
    // World units the camera moves for one reference pixel of finger movement: one frame's time
    // (1/60 s) times the size and the speed index.
    float UnitsPerPixel() const { return camera->orthographicSize * movement->_speedIndex / 60; }

    RegionMapMovement* movement = nullptr;
};

struct BoundsCase {
    const char* name;
    Vector3 camera;
    Vector2 fingerStep;
    bool movesX, movesY;
};

class MapDragBounds : public MapDrag, public testing::WithParamInterface<BoundsCase> {};

// The camera moves against the finger: a finger going left carries the camera right.
TEST_P(MapDragBounds, CameraComesBackButGoesNoFurther) {
    const BoundsCase& c = GetParam();
    PlaceCamera(c.camera);
    DragBy(c.fingerStep);
    const Vector3 moved = CameraPosition() - c.camera;
    EXPECT_NEAR(moved.x, c.movesX ? -c.fingerStep.x * UnitsPerPixel() : 0, 1e-5f);
    EXPECT_NEAR(moved.y, c.movesY ? -c.fingerStep.y * UnitsPerPixel() : 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapDragBounds,
    testing::Values(BoundsCase{"inside_free", {2, 1, -10}, {-50, 50}, true, true},
                    BoundsCase{"beyond_right_further_right", {11, 0, -10}, {-50, 0}, false, true},
                    BoundsCase{"beyond_right_back_left", {11, 0, -10}, {50, 0}, true, true},
                    BoundsCase{"beyond_left_further_left", {-11, 0, -10}, {50, 0}, false, true},
                    BoundsCase{
                        "beyond_top_further_up_keeps_x", {3, 6, -10}, {30, -40}, true, false},
                    BoundsCase{"beyond_bottom_back_up", {0, -6, -10}, {0, -40}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct WindowCase {
    const char* name;
    int width, height, frameRate;
};

class MapDragWindow : public MapDrag, public testing::WithParamInterface<WindowCase> {
protected:
    // Reference pixels the finger moves left in each frame, and for how many frames.
    static constexpr float kFingerStep = 30;
    static constexpr int kFrames = 30;

    // The camera's x after each frame of a drag that moves the finger kFingerStep reference
    // pixels left a frame, from the middle of the screen.
    std::vector<float> DragLeftAndDumpTheCamera() {
        const Screen& screen = engine.GetScreen();
        const float step = kFingerStep * float(screen.width) / 1080;
        Vector2 at{float(screen.width) / 2, float(screen.height) / 2};
        std::vector<float> cameraX;
        const auto frame = [&](TouchPhase phase) {
            Finger(phase, at);
            cameraX.push_back(CameraPosition().x);
        };
        frame(TouchPhase::Began);
        for (int i = 0; i < kFrames; ++i) {
            at.x -= step;
            frame(TouchPhase::Moved);
        }
        frame(TouchPhase::Ended);
        frame(TouchPhase::Ended);
        return cameraX;
    }
};

// The finger's way is read in the 1080x1920 reference frame and each frame's movement counts
// once: the map moves by the same share of the screen in a small window as on the phone, never
// back, never by more than two frames' worth in one frame (a frame without a physics step passes
// its movement on), and by exactly one frame's worth each frame where every frame has a step.
TEST_P(MapDragWindow, MovesTheSameShareOfTheScreenSmoothly) {
    const WindowCase& c = GetParam();
    engine.GetScreen() = {c.width, c.height};
    engine.GetTime().targetFrameRate = c.frameRate;
    const float oneFrame = kFingerStep * UnitsPerPixel();
    const std::vector<float> cameraX = DragLeftAndDumpTheCamera();
    const float screenWidth = 2 * camera->orthographicSize * 1080 / 1920;
    EXPECT_NEAR(cameraX.back() / screenWidth, kFrames * oneFrame / screenWidth, 1e-4f);
    for (size_t i = 1; i < cameraX.size(); ++i) {
        const float moved = cameraX[i] - cameraX[i - 1];
        EXPECT_GE(moved, -1e-6f) << "frame " << i;
        EXPECT_LE(moved, 2 * oneFrame + 1e-5f) << "frame " << i;
        if (c.frameRate <= 50 && i <= size_t(kFrames))
            EXPECT_NEAR(moved, oneFrame, 1e-5f) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MapDragWindow,
                         testing::Values(WindowCase{"phone_60fps", 1080, 1920, 60},
                                         WindowCase{"window_60fps", 540, 960, 60},
                                         WindowCase{"window_50fps", 540, 960, 50},
                                         WindowCase{"window_30fps", 540, 960, 30},
                                         WindowCase{"phone_24fps", 1080, 1920, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapDrag, DragStopsAMoveAndItsCallbackNeverRuns) {
    bool done = false;
    mover->Zoom(
        {4, 0, -10}, 3, 1, [&] { done = true; }, false, false);
    Frames(5);
    DragBy({20, 0}, 3);
    const Vector3 afterDrag = CameraPosition();
    Seconds(2);
    EXPECT_FALSE(done);
    EXPECT_FALSE(CameraToRegion::IsCameraZoom);
    EXPECT_EQ(CameraPosition(), afterDrag);
}

TEST_F(MapDrag, FingerJumpIsDropped) {
    const float jump = 1.5f / UnitsPerPixel();
    DragBy({jump, 0});
    EXPECT_EQ(CameraPosition(), (Vector3{0, 0, -10}));
    DragBy({0.5f / UnitsPerPixel(), 0});
    EXPECT_NEAR(CameraPosition().x, -0.5f, 1e-4f);
}

TEST_F(MapDrag, OnlyOnTheMapAndWhileAllowed) {
    GameStateManager::SetState(GameState::Menu);
    DragBy({40, 0}, 3);
    EXPECT_EQ(CameraPosition(), (Vector3{0, 0, -10}));
    GameStateManager::SetState(GameState::Region);
    movement->SetCanMove(false);
    DragBy({40, 0}, 3);
    EXPECT_EQ(CameraPosition(), (Vector3{0, 0, -10}));
    EXPECT_FALSE(RegionMapMovement::IsMove());
}

TEST_F(MapDrag, StillMovingOneStepAfterTheFingerStops) {
    Finger(TouchPhase::Began, kCentre);
    Finger(TouchPhase::Moved, kCentre + Vector2{40, 0});
    EXPECT_TRUE(RegionMapMovement::IsMove());
    Finger(TouchPhase::Moved, kCentre + Vector2{40, 0});  // at rest
    EXPECT_TRUE(RegionMapMovement::IsMove());
    Frames(1);
    EXPECT_FALSE(RegionMapMovement::IsMove());
}

class MapZoom : public CameraFixture {
protected:
    MapZoom() { zoom = &scene().CreateObject("Zoom").AddComponent<CameraZoom>(); }

    // Two fingers from `gap` pixels apart, each moving `step` pixels a frame away from the
    // other (negative: towards it).
    void Pinch(float gap, float step, int frames) {
        Input& input = engine.GetInput();
        float half = gap / 2;
        input.FeedTouch(0, TouchPhase::Began, kCentre.x - half, kCentre.y);
        input.FeedTouch(1, TouchPhase::Began, kCentre.x + half, kCentre.y);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            half += step;
            input.FeedTouch(0, TouchPhase::Moved, kCentre.x - half, kCentre.y);
            input.FeedTouch(1, TouchPhase::Moved, kCentre.x + half, kCentre.y);
            Frames(1);
        }
        input.FeedTouch(0, TouchPhase::Ended, kCentre.x - half, kCentre.y);
        input.FeedTouch(1, TouchPhase::Ended, kCentre.x + half, kCentre.y);
        Frames(1);
    }

    CameraZoom* zoom = nullptr;
};

TEST_F(MapZoom, PinchStaysWithinLimits) {
    camera->orthographicSize = 5;
    Pinch(100, -2, 20);  // fingers close: zoom out
    const float closed = camera->orthographicSize;
    EXPECT_GT(closed, 5);
    Pinch(20000, -50, 100);
    EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->maxSize);
    Pinch(100, 50, 100);  // fingers spread: zoom in
    EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->minSize);
}

// Wheel up zooms in, as on every desktop map.
TEST_F(MapZoom, WheelStaysWithinLimitsAndWaitsForMoves) {
    engine.GetInput().FeedWheel(3);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.7f);
    engine.GetInput().FeedWheel(1000);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, zoom->minSize);
    mover->Zoom(CameraPosition(), 4, 0.5f, {}, false, false);
    const float moving = camera->orthographicSize;
    engine.GetInput().FeedWheel(-1000);
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, moving, 0.1f);
}

struct ButtonCase {
    const char* name;
    float size, zoom, zoomMul, wantSize;
};

class ZoomButton : public MapZoom, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ZoomButton, StepsTheSizeThroughAMove) {
    const ButtonCase& c = GetParam();
    camera->orthographicSize = c.size;
    CameraZoom::ZoomMul = c.zoomMul;
    zoom->MakeZoom(c.zoom);
    EXPECT_TRUE(CameraToRegion::IsCameraZoom);
    Seconds(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.wantSize);
    EXPECT_EQ(CameraPosition(), (Vector3{0, 0, -10}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomButton,
                         testing::Values(ButtonCase{"in", 10, 1, 1, 9.25f},
                                         ButtonCase{"out", 10, -1, 1, 10.75f},
                                         ButtonCase{"after_a_battle", 10, 1, 0.5f, 9.625f},
                                         ButtonCase{"nearest", 1.02f, 1, 1, 1},
                                         ButtonCase{"farthest", 19.9f, -1, 1, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The buttons keep the map readable: out only to where provinces and markers still read, in only
// to before the map blurs, and never back from beyond a limit the wheel went past.
struct ButtonLimitCase {
    const char* name;
    float size, zoom, wantSize;
};

class ZoomButtonLimits : public MapZoom, public testing::WithParamInterface<ButtonLimitCase> {
protected:
    ZoomButtonLimits() {
        zoom->buttonMinSize = 1.5f;
        zoom->buttonMaxSize = 6;
    }
};

TEST_P(ZoomButtonLimits, StopAtTheReadableLimits) {
    const ButtonLimitCase& c = GetParam();
    camera->orthographicSize = c.size;
    CameraZoom::ZoomMul = 1;
    zoom->MakeZoom(c.zoom);
    Seconds(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.wantSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomButtonLimits,
                         testing::Values(ButtonLimitCase{"out_to_the_far_limit", 5.9f, -1, 6},
                                         ButtonLimitCase{"out_at_the_far_limit", 6, -1, 6},
                                         ButtonLimitCase{"out_beyond_it_stays", 10, -1, 10},
                                         ButtonLimitCase{"in_from_beyond_it", 10, 1, 9.25f},
                                         ButtonLimitCase{"in_to_the_near_limit", 1.55f, 1, 1.5f},
                                         ButtonLimitCase{"in_nearer_than_it_stays", 1.2f, 1, 1.2f},
                                         ButtonLimitCase{"out_from_nearer", 1.2f, -1, 1.29f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
