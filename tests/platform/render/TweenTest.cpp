// The tween model: every shape starts and ends at rest and peaks where its shape says; looping
// moves repeat; the table plays a controller's triggers from their latest firing, its integers
// from the time they took their value and its states from their start, over its rest move.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/EngineFixture.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorTweens.h"

namespace {
constexpr float c_near = 1e-4f;

Tween Make(Tween::Shape shape) {
    Tween t;
    t.shape = shape;
    t.duration = 0.5f;
    t.scale = 0.2f;
    t.lift = 0.3f;
    t.shift = 0.1f;
    t.angle = 10;
    t.frequency = 8;
    t.flash = 0.6f;
    return t;
}

// How far a pose is from rest, all of its parts together.
float Distance(const TweenPose& p) {
    return std::abs(p.offset.x) + std::abs(p.offset.y) + std::abs(p.scale.x - 1) +
           std::abs(p.scale.y - 1) + std::abs(p.angle) + p.flash;
}

// Where a shape is at its largest, as a share of its time, and what is largest there.
struct ShapeCase {
    const char* name;
    Tween::Shape shape;
    float peakAt;
    std::function<float(const TweenPose&)> measure;
    float peak;
};

class TweenShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(TweenShape, StartsAndEndsAtRestAndPeaksOnTime) {
    const ShapeCase& c = GetParam();
    const Tween t = Make(c.shape);
    EXPECT_LT(Distance(t.At(0)), c_near);
    EXPECT_LT(Distance(t.At(t.duration * 0.9999)), 0.02f * Distance(t.At(c.peakAt * t.duration)));
    EXPECT_TRUE(t.At(t.duration).AtRest());
    EXPECT_TRUE(t.At(-0.1).AtRest());
    EXPECT_NEAR(c.measure(t.At(c.peakAt * t.duration)), c.peak, 1e-3f);
    for (float share = 0.02f; share < 1; share += 0.02f)
        EXPECT_LE(std::abs(c.measure(t.At(share * t.duration))), std::abs(c.peak) + 1e-4f)
            << "at " << share;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenShape,
    testing::Values(ShapeCase{"breathe_swells_in_the_middle", Tween::Shape::Breathe, 0.5f,
                              [](const TweenPose& p) { return p.scale.y; }, 1.2f},
                    ShapeCase{"sway_leans_a_quarter_in", Tween::Shape::Sway, 0.25f,
                              [](const TweenPose& p) { return p.angle; }, 10},
                    ShapeCase{"lunge_springs_after_its_wind_up", Tween::Shape::Lunge, 0.65f,
                              [](const TweenPose& p) { return p.offset.y; }, 0.3f},
                    ShapeCase{"shake_flashes_as_it_strikes", Tween::Shape::Shake, 0.1f,
                              [](const TweenPose& p) { return p.flash; }, 0.6f * 0.81f},
                    ShapeCase{"hop_is_highest_halfway", Tween::Shape::Hop, 0.5f,
                              [](const TweenPose& p) { return p.offset.y; }, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, AWobbleRocksBothWaysAndALoopRepeats) {
    Tween wobble = Make(Tween::Shape::Wobble);
    float least = 0, most = 0;
    for (double s = 0; s < wobble.duration; s += 0.005) {
        least = std::min(least, wobble.At(s).angle);
        most = std::max(most, wobble.At(s).angle);
    }
    EXPECT_LT(least, -5);
    EXPECT_GT(most, 5);
    Tween hop = Make(Tween::Shape::Hop);
    hop.loop = true;
    EXPECT_NEAR(hop.At(3 * hop.duration + 0.1).offset.y, hop.At(0.1).offset.y, c_near);
    EXPECT_TRUE(hop.Running(100));
}

TEST(Tween, ReadsFromDesignerData) {
    const Tween t = nlohmann::json::parse(
                        R"({"Shape": "Shake", "Duration": 0.3, "Flash": 0.5,
                            "FlashColor": [1, 0, 0, 1], "_doc": "a hit"})")
                        .get<Tween>();
    EXPECT_EQ(t.shape, Tween::Shape::Shake);
    EXPECT_FLOAT_EQ(t.duration, 0.3f);
    EXPECT_FALSE(t.loop);
    EXPECT_EQ(t.lift, 0);
    EXPECT_EQ(t.flashColor, (Color{1, 0, 0, 1}));
    EXPECT_ANY_THROW(nlohmann::json::parse(R"({"Shape": "Spin", "Duration": 1})").get<Tween>());
}

TEST(TweenPose, CombinesAndFlashesTowardsItsColourKeepingAlpha) {
    TweenPose a;
    a.offset = {0.1f, 0};
    a.scale = {2, 1};
    a.angle = 5;
    TweenPose b;
    b.offset = {0, 0.2f};
    b.scale = {1.5f, 3};
    b.flash = 0.5f;
    b.flashColor = {1, 0, 0, 1};
    a += b;
    EXPECT_EQ(a.offset, (Vector2{0.1f, 0.2f}));
    EXPECT_EQ(a.scale, (Vector2{3, 3}));
    EXPECT_EQ(a.angle, 5);
    EXPECT_EQ(a.Tint({0, 0, 0, 0.4f}), (Color{0.5f, 0, 0, 0.4f}));
}

class AnimatorTweensTest : public EngineFixture {
protected:
    // A ball that breathes, lunges on "Attack" and sways on "Idle" 0; no rest on "Plain".
    const AnimatorTweens tweens = AnimatorTweens::FromJson(nlohmann::json::parse(R"({
        "Controllers": {
            "Ball": {
                "_doc": "test ball",
                "Rest": {"Shape": "Breathe", "Duration": 2, "Loop": true, "Scale": 0.1},
                "Triggers": {"Attack": {"Shape": "Lunge", "Duration": 0.5, "Lift": 0.3}},
                "Integers": {"Idle": {"0": {"Shape": "Sway", "Duration": 1, "Angle": 10}}},
                "States": {"Press": {"Shape": "Hop", "Duration": 0.5, "Lift": 0.2}}
            },
            "Plain": {"Triggers": {"Attack": {"Shape": "Lunge", "Duration": 0.5, "Lift": 0.3}}}
        }})"));

    Animator& Make(const char* controller) {
        Animator& a = scene().CreateObject("ball").AddComponent<Animator>();
        a.controller = controller;
        return a;
    }
    TweenPose PoseAfter(const Animator& a, double seconds) {
        return tweens.PoseOf(a, engine.GetTime().time + seconds, 0);
    }
};

TEST_F(AnimatorTweensTest, RetriggeringRestartsTheMove) {
    Animator& ball = Make("Plain");
    EXPECT_TRUE(PoseAfter(ball, 0).AtRest());
    ball.SetTrigger("Attack");
    EXPECT_NEAR(PoseAfter(ball, 0.325).offset.y, 0.3f, 1e-3f);
    Seconds(0.3);
    ball.SetTrigger("Attack");  // mid-move: it starts over from rest
    EXPECT_LT(Distance(PoseAfter(ball, 0)), c_near);
    EXPECT_NEAR(PoseAfter(ball, 0.325).offset.y, 0.3f, 1e-3f);
    EXPECT_TRUE(PoseAfter(ball, 0.6).AtRest());
}

TEST_F(AnimatorTweensTest, IntegersPlayFromTheirChangeAndUnlistedValuesAddNothing) {
    Animator& ball = Make("Plain");
    ball.SetInteger("Idle", 0);
    EXPECT_TRUE(PoseAfter(ball, 0.25).AtRest());  // "Plain" has no idle
    Animator& other = Make("Ball");
    Seconds(1);
    other.SetInteger("Idle", 0);
    const TweenPose swaying = tweens.PoseOf(other, engine.GetTime().time + 0.25, 0);
    EXPECT_NEAR(swaying.angle, 10, 1e-3f);
    Seconds(0.5);
    other.SetInteger("Idle", 0);  // the same value again is no new start: three quarters in
    EXPECT_NEAR(PoseAfter(other, 0.25).angle, -10, 1e-3f);
    other.SetInteger("Idle", 10);
    EXPECT_EQ(PoseAfter(other, 0.25).angle, 0);
}

TEST_F(AnimatorTweensTest, RestLoopsUnderneathFromItsPhaseAndStatesPlayFromTheirStart) {
    Animator& ball = Make("Ball");
    EXPECT_NEAR(tweens.PoseOf(ball, 1, 0).scale.y, 1.1f, 1e-4f);  // mid-breath at 1 s
    EXPECT_NEAR(tweens.PoseOf(ball, 1, 0.5f).scale.y, 1, 1e-4f);  // half a cycle later
    ball.Play("Press");
    EXPECT_NEAR(tweens.PoseOf(ball, ball.StateStartTime() + 0.25, 0).offset.y, 0.2f, 1e-4f);
    ball.speed = 2;  // twice as fast: the peak comes at half the time
    ball.Play("Press");
    EXPECT_NEAR(tweens.PoseOf(ball, ball.StateStartTime() + 0.125, 0).offset.y, 0.2f, 1e-4f);
    EXPECT_TRUE(tweens.PoseOf(Make("Unknown"), 1, 0).AtRest());
}
}  // namespace
