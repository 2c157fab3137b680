// Units fly on their fraction's own physics layer while layers last, so a fraction's streams pass
// through each other without contacts; enemies meet whatever layers they got, shared or own.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/PoolUnits.h"

struct LayerCase {
    const char* name;
    int fractionLayers;  // handed out after the shared one
};

class UnitLayers : public BattleFixture, public testing::WithParamInterface<LayerCase> {
protected:
    void SetUp() override {
        BattleSceneSettings settings = TestSettings();
        settings.UnitFractionLayers = GetParam().fractionLayers;
        BuildBattle(settings);
        // The player and fraction 1 face each other; two more player nodes on the left.
        Launch({{{-1.5f, 0}, 0}, {{1.5f, 0}, 1}, {{-1.5f, 0.3f}, 0}, {{-3, 0}, 0}});
    }
};

TEST_P(UnitLayers, EnemiesMeetAndAFractionsOwnUnitsPassEachOther) {
    Node& left = NodeAt(0);
    Node& right = NodeAt(1);
    Hold(left, 2);
    Hold(right, 2);
    Hold(NodeAt(2), 10);
    Hold(NodeAt(3), 6);
    left.SendUnitsTo(right);
    right.SendUnitsTo(left);
    NodeAt(3).SendUnitsTo(NodeAt(2));  // five units in a row, each touching the next
    left.SetMaxUnit(1);
    right.SetMaxUnit(1);
    Seconds(3.5);
    // The enemy pair met halfway and was spent; the friendly stream all arrived.
    EXPECT_TRUE(ActiveUnits(0).empty());
    EXPECT_TRUE(ActiveUnits(1).empty());
    EXPECT_EQ(left.UnitCount(), 1);
    EXPECT_EQ(right.UnitCount(), 1);
    EXPECT_EQ(right.Fraction(), 1);
    EXPECT_EQ(NodeAt(2).UnitCount(), 15);
}

TEST_P(UnitLayers, EachFractionKeepsOneLayerUntilTheyRunOut) {
    PoolUnits& pool = *parts.pool;
    const int shared = pool._sharedLayer;
    const int first = pool.LayerOf(0), second = pool.LayerOf(1), third = pool.LayerOf(999);
    EXPECT_EQ(pool.LayerOf(0), first);
    const int layers = GetParam().fractionLayers;
    EXPECT_EQ(first, layers >= 1 ? shared + 1 : shared);
    EXPECT_EQ(second, layers >= 2 ? shared + 2 : shared);
    EXPECT_EQ(third, layers >= 3 ? shared + 3 : shared);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitLayers,
                         testing::Values(LayerCase{"own_layers", 20}, LayerCase{"one_left", 1},
                                         LayerCase{"shared_only", 0}),
                         [](const auto& info) { return std::string(info.param.name); });
