// Animated objects as they are painted: the sprites an animated object draws (its own and its
// children's) take its pose around its centre and in its frame, sized by its largest sprite;
// other sprites and the scene's own transforms stay as they are.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/AnimatedSprites.h"
#include "platform/core/EngineFixture.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Two units high: a ball's size is 1 unit at scale 1.
const SpritePtr c_square =
    Sprite::MakePolygon("square", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {0, 1, 2, 0, 2, 3});

class AnimatedSpritesTest : public EngineFixture {
protected:
    AnimatedSpritesTest() {
        Animator& animator = ball.AddComponent<Animator>();
        animator.controller = "Ball";
        Sprite(ball, {2, 3});
        Sprite(scene().CreateObject("Hat", &ball), {1, 0})
            .GetTransform()
            .SetLocalScale({0.5f, 0.5f, 1});
        Sprite(scene().CreateObject("Ground"), {5, 5});
    }

    SceneObject& Sprite(SceneObject& object, Vector3 local) {
        object.GetTransform().SetLocalPosition(local);
        object.AddComponent<SpriteRenderer>().sprite = c_square;
        return object;
    }

    // The drawables of the frame, posed; by object name.
    std::map<std::string, SpriteDrawable> Painted() {
        std::vector<Drawable> drawables = RenderQueue::Collect(engine);
        sprites.Apply(engine, drawables);
        std::map<std::string, SpriteDrawable> out;
        for (const Drawable& d : drawables) {
            const auto& sprite = std::get<SpriteDrawable>(d.item);
            out.emplace(sprite.renderer->GetObject().Name(), sprite);
        }
        return out;
    }

    SceneObject& ball = scene().CreateObject("Ball");
    AnimatedSprites sprites{AnimatorTweens::FromJson(nlohmann::json::parse(R"({"Controllers": {
        "Ball": {"Triggers": {
            "Jump": {"Shape": "Hop", "Duration": 1, "Lift": 0.5},
            "Lean": {"Shape": "Sway", "Duration": 1, "Angle": 90},
            "Swell": {"Shape": "Breathe", "Duration": 1, "Scale": 1},
            "Hit": {"Shape": "Shake", "Duration": 1, "Flash": 1, "FlashColor": [1, 0, 0, 1]}}}}})"))};
};

TEST_F(AnimatedSpritesTest, AtRestEverySpriteIsPaintedWhereItIs) {
    const auto painted = Painted();
    EXPECT_EQ(painted.at("Ball").position, (Vector3{2, 3, 0}));
    EXPECT_EQ(painted.at("Hat").position, (Vector3{3, 3, 0}));
    EXPECT_EQ(painted.at("Hat").scale, (Vector2{0.5f, 0.5f}));
}

TEST_F(AnimatedSpritesTest, AHopLiftsTheBallAndItsChildrenBySizesOfTheBall) {
    ball.GetComponent<Animator>()->SetTrigger("Jump");
    Seconds(0.5);
    const auto painted = Painted();
    EXPECT_NEAR(painted.at("Ball").position.y, 3 + 0.5f, 1e-3f);
    EXPECT_NEAR(painted.at("Hat").position.y, 3 + 0.5f, 1e-3f);
    EXPECT_NEAR(painted.at("Hat").position.x, 3, 1e-3f);
    EXPECT_EQ(painted.at("Ground").position, (Vector3{5, 5, 0}));
    // What is drawn moves; the scene does not.
    EXPECT_EQ(ball.FindChild("Hat")->GetTransform().Position(), (Vector3{3, 3, 0}));
}

TEST_F(AnimatedSpritesTest, TurnsAndStretchesAroundTheBallsCentreInItsFrame) {
    ball.GetTransform().SetAngle(90);  // the hat now sits above the ball
    ball.GetComponent<Animator>()->SetTrigger("Lean");
    Seconds(0.25);
    auto painted = Painted();
    EXPECT_NEAR(painted.at("Hat").position.x, 1, 1e-3f);  // turned a further quarter
    EXPECT_NEAR(painted.at("Hat").position.y, 3, 1e-3f);
    EXPECT_NEAR(painted.at("Hat").angle, 180, 1e-3f);
    ball.GetTransform().SetAngle(0);
    Seconds(1);  // the lean is over
    ball.GetComponent<Animator>()->SetTrigger("Swell");
    Seconds(0.5);  // the swell at its peak: 1.5 wide, 2 high
    painted = Painted();
    EXPECT_NEAR(painted.at("Hat").position.x, 2 + 1.5f, 1e-3f);
    EXPECT_NEAR(painted.at("Hat").scale.x, 0.75f, 1e-3f);
    EXPECT_NEAR(painted.at("Hat").scale.y, 1, 1e-3f);
}

TEST_F(AnimatedSpritesTest, AFlashTintsOnlyTheAnimatedSprites) {
    ball.GetComponent<Animator>()->SetTrigger("Hit");
    Seconds(0.1);
    const auto painted = Painted();
    EXPECT_GT(painted.at("Hat").color.r, 0.99f);
    EXPECT_LT(painted.at("Hat").color.g, 0.3f);
    EXPECT_EQ(painted.at("Ground").color, Color::White());
}
}  // namespace
#endif
