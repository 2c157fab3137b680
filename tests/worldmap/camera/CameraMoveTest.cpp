// Scripted camera moves: how long they last, how a second move and BlockMove meet a running one,
// the size held back without IsAllowFOV, and the framing of a battle area.
#include <cmath>

#include "CameraFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/BannerSpace.h"
#include "worldmap/model/Region.h"

namespace {

// Drives CameraToRegion through CameraFixture, one physics step of 0.02 s a frame, and checks
// where the camera ends, its size and whether the callback ran. The first group calls Zoom
// directly: target, size, speed or duration, callback, whether to take over a running move, and
// whether the third value is a duration. The second group goes through Init, which frames a region
// made of two provinces and takes a banner into account. Both rely on the static flags
// IsCameraZoom, true while a move runs, and IsAllowFOV, which decides whether the size may change;
// the fixture sets them anew for each test.
struct DurationCase {
    const char* name;
    // Without timeUse this is progress per second, so the distance does not matter: 3.7 takes 1 /
    // 3.7 = 0.27 s. With timeUse it is a duration in seconds, which a move that travels may
    // undercut by far.
    float speedOrtime;
    bool timeUse;
    Vector3 target;
    double wantSeconds;
};

// The TEST_F tests below share this fixture but have no parameter, so they must not call GetParam.
class CameraMoveDuration : public CameraFixture,
                           public testing::WithParamInterface<DurationCase> {};

TEST_P(CameraMoveDuration, ReachesTargetAndSizeThenCallsBack) {
    const DurationCase& c = GetParam();
    bool done = false;
    mover->Zoom(
        c.target, 2.5f, c.speedOrtime, [&] { done = true; }, false, c.timeUse);
    // Zoom has to raise the flag itself, before any frame has run.
    EXPECT_TRUE(CameraToRegion::IsCameraZoom);
    const double seconds = SecondsUntil([&] { return done; });
    // Two physics steps of tolerance, 0.04 s. If the callback never comes, SecondsUntil returns
    // -1, which fails here too.
    EXPECT_NEAR(seconds, c.wantSeconds, 2 * kStep);
    // An exact comparison: the last step has to land on the target, not just come close to it.
    EXPECT_EQ(CameraPosition(), c.target);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);
    EXPECT_FALSE(CameraToRegion::IsCameraZoom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMoveDuration,
    testing::Values(DurationCase{"capture_without_battle", 3.7f, false, {3, 4, -10}, 1 / 3.7},
                    DurationCase{"framing_speed", 0.35f, false, {3, 4, -10}, 1 / 0.35},
                    // 5 units in 1 s: 40 progress a second, over in two physics steps.
                    DurationCase{"duration_mode", 1, true, {3, 4, -10}, 1 / 40.},
                    // Nothing to travel: the size still changes, within the duration asked.
                    DurationCase{"duration_mode_in_place", 1, true, {0, 0, -10}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// At speed 3.7 the first move takes 0.27 s, so after three frames, 0.06 s, it is still running.
// The second request is dropped, not postponed: one second would be enough for both, yet its
// callback never runs.
TEST_F(CameraMoveDuration, SecondMoveWithoutRewriteIsIgnored) {
    int firstDone = 0, secondDone = 0;
    mover->Zoom(
        {4, 0, -10}, 3, 3.7f, [&] { ++firstDone; }, false, false);
    Frames(3);
    mover->Zoom(
        {-4, 0, -10}, 1, 3.7f, [&] { ++secondDone; }, false, false);
    Seconds(1);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_EQ(CameraPosition(), (Vector3{4, 0, -10}));
}

// The new zombies' flight starts while the opening move still runs: it must end on them.
TEST_F(CameraMoveDuration, RewritingMoveTakesTheCameraOver) {
    bool firstDone = false, secondDone = false;
    mover->Zoom(
        {4, 0, -10}, 3, 2, [&] { firstDone = true; }, false, false);
    Frames(3);
    // The first move would last 0.5 s and this one lasts 0.33 s. Started after 0.06 s, it ends
    // first, while the replaced move has not yet called back.
    mover->Zoom(
        {-4, 0, -10}, 1, 3, [&] { secondDone = true; }, true, false);
    Frames(2);
    EXPECT_LT(CameraPosition().x, 0);
    // Zero would mean that the callback had already run before the wait, and -1 that it never
    // came; both fail.
    ASSERT_GT(SecondsUntil([&] { return secondDone; }), 0);
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(CameraPosition(), (Vector3{-4, 0, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
    // The replaced move still calls back, only later, and must not pull the camera towards its own
    // target when it does.
    ASSERT_GT(SecondsUntil([&] { return firstDone; }), 0);
    EXPECT_EQ(CameraPosition(), (Vector3{-4, 0, -10}));
}

// Ten frames are 0.2 s of a move lasting one second. The two seconds that follow would let it
// finish if BlockMove had only paused it.
TEST_F(CameraMoveDuration, BlockMoveStopsWithoutCallback) {
    bool done = false;
    mover->Zoom(
        {4, 0, -10}, 3, 1, [&] { done = true; }, false, false);
    Frames(10);
    CameraToRegion::BlockMove();
    const Vector3 stoppedAt = CameraPosition();
    Seconds(2);
    EXPECT_FALSE(done);
    EXPECT_FALSE(CameraToRegion::IsCameraZoom);
    EXPECT_EQ(CameraPosition(), stoppedAt);
}

// The size stays at 5 although 2 was asked for, while the position keeps its usual time, 1 / 2 =
// 0.5 s. The hold lasts for this one move, since IsAllowFOV is true again when it ends.
TEST_F(CameraMoveDuration, WithoutAllowFovOnlyThePositionMoves) {
    CameraToRegion::IsAllowFOV = false;
    bool done = false;
    mover->Zoom(
        {4, 0, -10}, 2, 2, [&] { done = true; }, false, false);
    const double seconds = SecondsUntil([&] { return done; });
    EXPECT_NEAR(seconds, 0.5, 2 * kStep);
    EXPECT_EQ(CameraPosition(), (Vector3{4, 0, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_TRUE(CameraToRegion::IsAllowFOV);
}

TEST_F(CameraMoveDuration, CameraGoneMidMoveLeavesMapUnlocked) {
    mover->Zoom({4, 0, -10}, 2, 1, {}, false, false);
    Frames(5);
    // The move controller sits on the same object and goes with it, so neither camera nor mover
    // may be used afterwards. The flag is static and outlives them; left set, it would keep the
    // map locked.
    scene().Destroy(camera->GetObject());
    Frames(1);
    EXPECT_FALSE(CameraToRegion::IsCameraZoom);
}

// A battle area of two provinces, 4 units apart side by side and 2 units apart in height.
class CameraFraming : public CameraFixture {
protected:
    // For the centre (6, 3) the provinces lie at (4, 2) and (8, 4), so their midpoint is the
    // centre the camera must reach. FixPosition comes last, once both are in the list.
    Region& MakeArea(Vector2 centre) {
        SceneObject& object = scene().CreateObject("Area");
        Region& area = object.AddComponent<Region>();
        for (Vector2 offset : {Vector2{-2, -1}, Vector2{2, 1}}) {
            SceneObject& shape = scene().CreateObject("Province", &object);
            shape.GetTransform().SetPosition(centre + offset);
            auto province = std::make_shared<Province>();
            province->ProvinceObject = &shape;
            province->ProvinceSprite = &shape.AddComponent<SpriteRenderer>();
            area.Provinces.push_back(province);
        }
        area.FixPosition();
        return area;
    }
    // The banner only counts for the framing once the move controller points to it. A line of 0.45
    // covers the test's area, a line of 0 leaves it clear.
    BannerSpace& AddBanner(float line) {
        BannerSpace& banner = camera->GetObject().AddComponent<BannerSpace>();
        banner.BannerLine = line;
        mover->CameraBanner = &banner;
        return banner;
    }
    // Frames the area and lets the framing move run to its end.
    void Frame(Region& area) {
        mover->Init(area);
        // Framing at 0.35 progress a second takes 1 / 0.35 = 2.86 s, so 3.5 s leaves some room.
        Seconds(3.5);
        // A failed ASSERT only returns from this helper; the calling test goes on with its own
        // checks.
        ASSERT_FALSE(CameraToRegion::IsCameraZoom);
    }
};

TEST_F(CameraFraming, WholeAreaOnScreen) {
    Region& area = MakeArea({6, 3});
    Frame(area);
    EXPECT_EQ(CameraPosition(), (Vector3{6, 3, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, mover->size);
    // Viewport coordinates run from 0 to 1 across the screen. Only the provinces' positions are
    // checked, not the extent of their sprites.
    for (const ProvincePtr& province : area.Provinces) {
        const Vector3 v = camera->WorldToViewportPoint(province->Pos());
        EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << v.x << ", " << v.y;
    }
}

// Under the banner the camera still travels to the area but keeps its size of 5. By the end the
// banner is disabled and IsAllowFOV is true, so later moves may zoom again.
TEST_F(CameraFraming, AreaUnderBannerKeepsCameraSize) {
    CameraToRegion::IsAllowFOV = false;  // as a fresh process has it
    BannerSpace& banner = AddBanner(0.45f);
    Frame(MakeArea({6, 3}));
    EXPECT_EQ(CameraPosition(), (Vector3{6, 3, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_FALSE(banner.Enabled());
    EXPECT_TRUE(CameraToRegion::IsAllowFOV);
}

// Starts with the same false flag as the test above, but the banner is clear of the area. Init
// must not let that starting value hold the size back, or the first framing of a session would not
// zoom.
TEST_F(CameraFraming, AreaClearOfBannerZoomsEvenInAFreshProcess) {
    CameraToRegion::IsAllowFOV = false;
    AddBanner(0);
    Region& area = MakeArea({6, 3});
    Frame(area);
    EXPECT_FLOAT_EQ(camera->orthographicSize, mover->size);
}

}  // namespace
