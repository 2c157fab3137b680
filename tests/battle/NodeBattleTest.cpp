// Nodes and units in a running battle: sends, arrivals, captures, production, unit fights and
// the unit pool, driven by sends and stepped time.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/PoolUnits.h"
#include "economy/BalanceSetting.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr float c_far = 6;
}

class NodeBattle : public BattleFixture {
protected:
    void SetUp() override { BuildBattle(); }
};

// A send keeps one unit at home; a unit produced while it runs goes out too.
struct SendCase {
    const char* name;
    int count;
    double sendAt;  // seconds after the nodes started; production adds a unit at 2 s
    size_t wantSent;
};

class NodeSend : public NodeBattle, public testing::WithParamInterface<SendCase> {};

TEST_P(NodeSend, LaunchesAllButOne) {
    const SendCase& c = GetParam();
    Launch({{{-3, 0}, 0}, {{3, 0}, 1}});
    Seconds(c.sendAt);
    NodeAt(0).SetUnitCount(c.count);
    NodeAt(0).SendUnitsTo(NodeAt(1));
    Seconds(1.2);
    EXPECT_EQ(ActiveUnits(0).size(), c.wantSent);
    EXPECT_GE(NodeAt(0).UnitCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeSend,
                         testing::Values(SendCase{"one_unit_sends_nothing", 1, 0, 0},
                                         SendCase{"ten_send_nine", 10, 0, 9},
                                         SendCase{"produced_during_send_goes_too", 10, 1.75, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Arrivals: friendly ones reinforce past the cap; a hostile one removes a unit and captures at 0.
struct ArrivalCase {
    const char* name;
    int owner, count, cap, unitFraction;
    int wantOwner, wantCount;
    bool wantPaused;
};

class NodeArrival : public NodeBattle, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(NodeArrival, ChangesCountAndOwner) {
    const ArrivalCase& c = GetParam();
    Launch({{{0, 0}, c.owner}, {{1, 0}, c.unitFraction}});
    Node& target = NodeAt(0);
    Hold(target, c.cap);
    target.SetUnitCount(c.count);
    std::vector<int> changes;
    target.OnFractionChange.AddListener([&changes](int f) { changes.push_back(f); });
    NodeAt(1).SetUnitCount(2);  // sends exactly one unit
    NodeAt(1).SendUnitsTo(target);
    Seconds(1.2);
    EXPECT_EQ(target.Fraction(), c.wantOwner);
    EXPECT_EQ(target.UnitCount(), c.wantCount);
    EXPECT_EQ(target.PauseStatus->ActiveSelf(), c.wantPaused);
    if (c.wantOwner != c.owner) {
        EXPECT_EQ(changes, std::vector<int>{c.unitFraction});
        EXPECT_EQ(target.MaxUnit(), Node::c_capturedMaxUnit);
    } else {
        EXPECT_TRUE(changes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeArrival,
    testing::Values(ArrivalCase{"friendly_over_cap", 0, 50, 50, 0, 0, 51, true},
                    ArrivalCase{"hostile_hit", 2, 5, 50, 0, 2, 4, false},
                    ArrivalCase{"hostile_capture_at_one", 2, 1, 50, 0, 0, 0, false},
                    ArrivalCase{"third_fraction_recaptures_at_zero", 1, 0, 50, 3, 3, 0, false},
                    // A capture gives the new owner the full cap, whatever the node held before.
                    ArrivalCase{"capture_lifts_a_low_cap", 2, 1, 10, 0, 0, 0, false},
                    ArrivalCase{"recapture_lifts_a_low_cap", 1, 0, 1, 3, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeBattle, CapturedNodeProducesAfterTwoSecondsAtTheNewOwnersRate) {
    engine.Prefs().SetInt("Production_Upgrade", 10);  // the player makes 1.5 units a second
    Launch({{{0, 0}, 2}, {{1, 0}, 0}});
    Node& target = NodeAt(0);
    target.SetUnitCount(1);
    NodeAt(1).SetUnitCount(2);
    NodeAt(1).SendUnitsTo(target);
    while (target.Fraction() != 0) Frames(1);
    EXPECT_EQ(target.UnitCount(), 0);
    Seconds(1.9);
    EXPECT_EQ(target.UnitCount(), 0);
    Seconds(0.2);
    EXPECT_EQ(target.UnitCount(), 1);
    Seconds(0.667);
    EXPECT_EQ(target.UnitCount(), 2);
}

TEST_F(NodeBattle, NeutralNodeProducesAtTheEnemyRateAndIsCapturedLikeAnyOther) {
    // One AI country: one of the two unowned provinces turns viking, the other stays neutral.
    Launch({{{-4, 0}, 0}, {{1, 0}, 1}, {{4, 4}, -1}, {{0, 0}, -1}});
    Node& neutral = NodeAt(3);
    EXPECT_EQ(neutral.MaxUnit(), 10);
    neutral.SetMaxUnit(50);
    Seconds(4.1);
    EXPECT_EQ(neutral.UnitCount(), 10 + 3);
    EXPECT_TRUE(ActiveUnits(-1).empty());
    Hold(neutral, 1);
    NodeAt(1).SetUnitCount(2);
    NodeAt(1).SendUnitsTo(neutral);
    Seconds(1.2);
    EXPECT_EQ(neutral.Fraction(), 1);
}

// The pair that meets is spent: one unit vanishes at once, the other stops and fights for 2 s,
// and while it fights it takes one more enemy unit with it.
TEST_F(NodeBattle, EnemyUnitsThatTouchAreSpentAndAStoppedOneTakesOneMore) {
    Launch({{{-1.5f, 0}, 0}, {{1.5f, 0}, 1}});
    Node& left = NodeAt(0);
    Node& right = NodeAt(1);
    Hold(left, 2);
    Hold(right, 2);
    left.SendUnitsTo(right);
    right.SendUnitsTo(left);
    Seconds(1);  // they meet halfway, 0.9 s out
    std::vector<Unit*> stopped = ActiveUnits(0);
    for (Unit* unit : ActiveUnits(1)) stopped.push_back(unit);
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0]->Target(), nullptr);
    const int survivor = stopped[0]->Fraction();
    Node& sender = survivor == 0 ? right : left;
    Hold(sender, 2);
    sender.SendUnitsTo(survivor == 0 ? left : right);  // meets the stopped unit within its fight
    left.SetMaxUnit(1);
    right.SetMaxUnit(1);
    Seconds(4);
    EXPECT_TRUE(ActiveUnits(0).empty());
    EXPECT_TRUE(ActiveUnits(1).empty());
    EXPECT_EQ(left.Fraction(), 0);
    EXPECT_EQ(right.Fraction(), 1);
    EXPECT_EQ(left.UnitCount(), 1);
    EXPECT_EQ(right.UnitCount(), 1);
}

class SmallPoolBattle : public BattleFixture {
protected:
    void SetUp() override {
        BattleSceneSettings settings = TestSettings();
        settings.UnitRingSize = 5;
        BuildBattle(settings);
    }
};

TEST_F(SmallPoolBattle, PoolGrowsWhenEveryRingUnitFlies) {
    Launch({{{-c_far, 0}, 0}, {{c_far, 0}, 1}});
    NodeAt(0).SetUnitCount(10);
    NodeAt(0).SendUnitsTo(NodeAt(1));
    Seconds(1);
    EXPECT_EQ(ActiveUnits(0).size(), 9u);
    EXPECT_EQ(parts.pool->Size(), 9u);
}
