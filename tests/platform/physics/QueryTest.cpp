// Ray, point and circle queries by layer mask, as the battle's pointer test and the map use them.
#include <random>

#include "platform/physics/PhysicsFixture.h"

namespace {

// A mask holds one bit per layer, so layer 8 is 1 << 8 = 256, while a collider on layer 0 answers
// only to a mask with bit 1 set.
constexpr uint32_t kNodeMask = 256;  // layer 8 only

struct RayCase {
    const char* name;
    // A zero direction turns the ray into a test of the origin point alone: {0.6, 0} beside the
    // node finds nothing, although the distance is 900.
    Vector2 origin, direction;
    float distance;
    uint32_t mask;
    const char* wantHit;  // null when nothing is hit
    // Read only when a hit is wanted; the cases without one leave it at 0.
    float wantDistance;
};

// A node on layer 8 at the origin (radius 0.5), a decoration on layer 0 at (2, 0) (radius 0.5)
// and a second node on layer 8 at (4, 0).
class RaycastTest : public PhysicsFixture, public testing::WithParamInterface<RayCase> {
protected:
    // On the x axis the circles cover -0.5 to 0.5, 1.5 to 2.5 and 3.5 to 4.5. The distances wanted
    // in the cases are measured to these rims, so moving or resizing a ball changes them.
    void SetUp() override {
        Ball("node", {0, 0}, 0.5f, 8);
        Ball("decoration", {2, 0}, 0.5f, 0);
        Ball("far node", {4, 0}, 0.5f, 8);
    }
};

TEST_P(RaycastTest, FindsTheFirstColliderOnTheMaskedLayers) {
    const auto& c = GetParam();
    const RaycastHit2D hit = physics().Raycast(c.origin, c.direction, c.distance, c.mask);
    if (!c.wantHit) {
        // The name is streamed only when the expectation fails, that is when there is a hit, so
        // Object() is not null there.
        EXPECT_FALSE(hit) << hit.Object()->Name();
        return;
    }
    // Stops the test on a miss, because Object() of an empty hit is null and the next line follows
    // it.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Object()->Name(), c.wantHit);
    EXPECT_NEAR(hit.distance, c.wantDistance, 1e-4);
    // The direction is normalised first because the distance counts in world units: {10, 0} from x
    // = 1 with 2.5 must give x = 3.5, not 26. Point cases have distance 0, so the wanted point is
    // the origin itself.
    const Vector2 want = c.origin + c.direction.Normalized() * c.wantDistance;
    EXPECT_NEAR(hit.point.x, want.x, 1e-4);
    EXPECT_NEAR(hit.point.y, want.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    testing::Values(
        RayCase{"point_inside_node", {0.2f, 0.1f}, {}, 900, kNodeMask, "node", 0},
        RayCase{"point_on_the_rim", {0.5f, 0}, {}, 900, kNodeMask, "node", 0},
        RayCase{"point_beside_node", {0.6f, 0}, {}, 900, kNodeMask, nullptr, 0},
        RayCase{"point_on_decoration_masked_out", {2, 0}, {}, 900, kNodeMask, nullptr, 0},
        RayCase{"point_on_decoration_all_layers",
                {2, 0},
                {},
                900,
                Physics2D::AllLayers,
                "decoration",
                0},
        RayCase{"ray_skips_masked_layer", {-2, 0}, {1, 0}, 900, kNodeMask, "node", 1.5f},
        RayCase{"ray_nearest_first", {1, 0}, {1, 0}, 900, Physics2D::AllLayers, "decoration", 0.5f},
        RayCase{"ray_past_masked_layer", {1, 0}, {1, 0}, 900, kNodeMask, "far node", 2.5f},
        RayCase{"ray_unnormalised_direction", {1, 0}, {10, 0}, 900, kNodeMask, "far node", 2.5f},
        RayCase{"ray_too_short", {1, 0}, {1, 0}, 2, kNodeMask, nullptr, 0},
        RayCase{"ray_pointing_away", {-2, 0}, {-1, 0}, 900, Physics2D::AllLayers, nullptr, 0},
        RayCase{"ray_starting_inside", {0, 0}, {0, 1}, 900, kNodeMask, "node", 0},
        RayCase{"ray_passing_by", {-2, 0.6f}, {1, 0}, 900, kNodeMask, nullptr, 0},
        RayCase{"negative_distance", {0, 0}, {}, -1, kNodeMask, nullptr, 0},
        RayCase{"no_layer", {0, 0}, {}, 900, 0, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class OverlapTest : public PhysicsFixture {};

TEST_F(OverlapTest, PointAndCircleQueriesHonourTheMaskAndSkipInactiveObjects) {
    auto& node = Ball("node", {0, 0}, 0.5f, 8);
    auto& decoration = Ball("decoration", {0, 0}, 1, 0);
    // 0.7 lies outside the node's radius of 0.5 but inside the decoration's radius of 1, so only
    // one of the two concentric circles can answer.
    EXPECT_EQ(physics().OverlapPoint({0.7f, 0}), &decoration);
    EXPECT_EQ(physics().OverlapPointAll({0, 0}).size(), 2u);
    EXPECT_EQ(physics().OverlapPoint({0.7f, 0}, kNodeMask), nullptr);
    // The query circle reaches from 1.2 back to 0.4, which is inside the node's rim at 0.5.
    EXPECT_EQ(physics().OverlapCircle({1.2f, 0}, 0.8f, kNodeMask), &node);
    // The radii must add up to the centre distance of 3: the decoration gives 2.1 + 1 = 3.1 and
    // counts, the node gives 2.1 + 0.5 = 2.6 and does not.
    EXPECT_EQ(physics().OverlapCircleAll({3, 0}, 2.1f).size(), 1u);
    // No step runs after this, so the queries must notice the inactive object by themselves.
    node.GetObject().SetActive(false);
    EXPECT_EQ(physics().OverlapCircle({1.2f, 0}, 0.8f, kNodeMask), nullptr);
    EXPECT_FALSE(physics().Raycast({0, 0}, {}, 900, kNodeMask));
}

TEST_F(OverlapTest, ScaleAndOffsetPlaceTheCircle) {
    auto& c = Ball("ball", {1, 1}, 0.5f);
    c.offset = {1, 0};
    c.GetTransform().SetLocalScale({2, -3, 1});
    // The larger axis by absolute value sets the radius: 0.5 * 3 = 1.5, with the minus sign
    // dropped. The offset is scaled too, so the centre is at (1 + 1 * 2, 1) = (3, 1). The point
    // (3, 2.4) is 1.4 away and inside, while the object's own position is 2 away and outside.
    EXPECT_FLOAT_EQ(c.WorldRadius(), 1.5f);
    EXPECT_TRUE(physics().OverlapPoint({3, 2.4f}));
    EXPECT_FALSE(physics().OverlapPoint({1, 1}));
}

// A collider that left keeps no place in the queries, and one that comes back is the latest.
TEST_F(OverlapTest, QueriesBetweenStepsSkipCollidersThatLeftInTheOrderTheyEntered) {
    auto& a = Ball("a", {0, 0});
    auto& b = Ball("b", {0, 0});
    auto& c = Ball("c", {0, 0});
    // All changes up to the next Step() must show in the queries at once, without a step to
    // refresh them.
    Step();
    b.SetEnabled(false);
    EXPECT_EQ(physics().OverlapPointAll({0, 0}), (std::vector<Collider2D*>{&a, &c}));
    EXPECT_EQ(physics().ColliderCount(), 2u);
    a.GetObject().SetActive(false);
    EXPECT_EQ(physics().OverlapPoint({0, 0}), &c);
    EXPECT_EQ(physics().Raycast({-2, 0}, {1, 0}).Object(), &c.GetObject());
    // The order follows entering, not creation: b was made before c but now stands behind it, and
    // the next step must not sort it back.
    b.SetEnabled(true);
    EXPECT_EQ(physics().OverlapPointAll({0, 0}), (std::vector<Collider2D*>{&c, &b}));
    Step();
    EXPECT_EQ(physics().OverlapPointAll({0, 0}), (std::vector<Collider2D*>{&c, &b}));
    EXPECT_EQ(physics().ColliderCount(), 2u);
}

TEST_F(OverlapTest, AHitOutlivesNoDestroyedCollider) {
    auto& node = Ball("node", {0, 0}, 0.5f, 8);
    const RaycastHit2D hit = physics().Raycast({0, 0}, {}, 900, kNodeMask);
    ASSERT_TRUE(hit);
    scene().Destroy(node.GetObject());
    // The hit is held across the frame in which the node goes away. Afterwards it must read as
    // empty, with a null object, instead of leading to the destroyed collider.
    Frames(1);
    EXPECT_FALSE(hit);
    EXPECT_EQ(hit.Object(), nullptr);
}

// The grid must find exactly the pairs a check of every pair finds, on a random scene of small
// and a few very large circles, while they move.
class GridTest : public OverlapTest {
protected:
    // Scatters 400 circles; `setUp` picks each one's layer and triggerness.
    template <typename SetUp>
    void Scatter(SetUp setUp) {
        std::uniform_real_distribution<float> coordinate(-20, 20), small(0.05f, 0.8f);
        for (int i = 0; i < 400; ++i) {
            // True for 0, 100, 200 and 300, so four circles of radius 9 lie among 396 small ones.
            const bool large = i % 100 == 0;
            CircleCollider2D& ball =
                Ball("b" + std::to_string(i), {coordinate(random), coordinate(random)},
                     large ? 9.f : small(random));
            // Runs after Ball() has set layer 0 and trigger, so it can override both before the
            // first step.
            setUp(ball);
            balls.push_back(&ball);
        }
    }

    // The plain rule the grid is measured against: at least one of the two is a trigger, their
    // layers do not ignore each other, and the centres are no further apart than the radii
    // together. Rims that just meet count, and comparing squares spares the root.
    bool Touch(const CircleCollider2D& a, const CircleCollider2D& b) {
        if (&a == &b || (!a.isTrigger && !b.isTrigger)) return false;
        if (physics().GetIgnoreLayerCollision(a.Layer(), b.Layer())) return false;
        const float reach = a.WorldRadius() + b.WorldRadius();
        return (a.WorldCentre() - b.WorldCentre()).SqrMagnitude() <= reach * reach;
    }

    // Each round steps, compares and then moves the balls. The recorders keep their sets from
    // round to round, so from the second round on a missed exit shows up as well as a missed
    // enter. The multiset also exposes a contact reported twice, since every ball has its own
    // name.
    void ExpectEveryPairOverFourMoves() {
        std::uniform_real_distribution<float> step(-1, 1);
        for (int round = 0; round < 4; ++round) {
            Step();
            for (CircleCollider2D* a : balls) {
                std::multiset<std::string> want;
                for (CircleCollider2D* b : balls)
                    if (Touch(*a, *b)) want.insert(b->GetObject().Name());
                ASSERT_EQ(Recorder(*a).touching, want)
                    << a->GetObject().Name() << " round " << round;
            }
            for (CircleCollider2D* b : balls)
                b->GetTransform().SetPosition(b->GetTransform().Position() +
                                              Vector3(step(random), step(random)));
        }
    }

    // Each test has its own fixture, so the generator starts again from this seed and a failing
    // scene can be repeated.
    std::mt19937 random{7};
    std::vector<CircleCollider2D*> balls;
};

TEST_F(GridTest, FindsTheSameContactsAsCheckingEveryPair) {
    Scatter([](CircleCollider2D&) {});
    ExpectEveryPairOverFourMoves();
}

// Crowds on layers that ignore themselves or each other, solids among triggers, and a layer out
// of range: the grid skips what the rules exclude and nothing else.
TEST_F(GridTest, SkipsExactlyThePairsTheLayersAndTriggersExclude) {
    // Ignoring a layer against itself leaves its other pairs alone: 10 and 11 still touch each
    // other, but 10 touches neither 10 nor 12.
    physics().IgnoreLayerCollision(10, 10);
    physics().IgnoreLayerCollision(11, 11);
    physics().IgnoreLayerCollision(10, 12);
    const int layers[] = {10, 11, 12, 13, 40};
    // Both bounds are included: the first picks an index into the five layers, the second gives 0
    // in one draw of four, which makes that ball solid.
    std::uniform_int_distribution<int> layer(0, 4), solid(0, 3);
    Scatter([&](CircleCollider2D& ball) {
        ball.GetObject().SetLayer(layers[layer(random)]);
        ball.isTrigger = solid(random) != 0;
    });
    ExpectEveryPairOverFourMoves();
}

TEST_F(OverlapTest, ACircleAtAnUnreadablePositionTakesNoPart) {
    auto& a = Ball("a", {0, 0});
    Ball("lost", {std::nanf(""), 0});
    // 1e30 is finite, but its square is beyond the range of a float, so a squared distance to this
    // ball overflows.
    Ball("far", {1e30f, 1e30f});
    Step();
    EXPECT_EQ(Recorder(a).enters, 0);
}

}  // namespace
