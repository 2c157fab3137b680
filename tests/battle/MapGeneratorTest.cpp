// The battle map: owners, the vikings' budget, caps and starting units of the nodes made from a
// battle area.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "economy/BalanceSetting.h"
#include "platform/store/PreferenceStore.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/model/RegionHelper.h"

// One area and the nodes expected from it: entry i of each want list belongs to the node of
// province i. Among the owners 0 is the player, 999 a viking and -1 a node left neutral.
struct GeneratorCase {
    const char* name;
    std::vector<AreaProvince> area;
    int enemyCount;
    std::vector<int> wantFractions;
    std::vector<int> wantCaps;
    std::vector<int> wantUnits;
};

class MapGeneration : public BattleFixture, public testing::WithParamInterface<GeneratorCase> {};

TEST_P(MapGeneration, GivesOwnersCapsAndStartingUnits) {
    const GeneratorCase& c = GetParam();
    BattleSceneSettings settings = TestSettings();
    for (auto& row : settings.Balance.Levels) row.EnemyCount = c.enemyCount;
    BuildBattle(settings);
    Launch(c.area);
    std::vector<int> fractions, caps, units;
    for (const Ref<Node>& node : Manager().Nodes) {
        fractions.push_back(node->Fraction());
        caps.push_back(node->MaxUnit());
        units.push_back(node->UnitCount());
    }
    // Comparing whole lists also catches a missing or an extra node.
    EXPECT_EQ(fractions, c.wantFractions);
    EXPECT_EQ(caps, c.wantCaps);
    EXPECT_EQ(units, c.wantUnits);
    EXPECT_EQ(Manager().PlayerNode->Fraction(), 0);
}

// Starting units are 10 plus 10 per power, with power held to 0 to 5: power 3 gives 40, 7 gives 60
// and -2 gives 10. Neutral nodes are capped at 10, the others at 50. The viking budget is raised
// to the number of AI countries, so a count of 0 beside one country still turns one unowned node;
// it is also held to all nodes but one, so 9 on three nodes turns two. The player's node is
// settled before the vikings': in the first case node 1 goes to the player and node 2 is the first
// viking.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapGeneration,
    testing::Values(GeneratorCase{"player_absent_takes_first_unowned",
                                  {{{0, 0}, 2, 1}, {{1, 0}, -1, 3}, {{2, 0}, -1}, {{3, 0}, -1}},
                                  0,
                                  {2, 0, 999, -1},
                                  {50, 50, 50, 10},
                                  {20, 40, 10, 10}},
                    GeneratorCase{"nothing_unowned_node_zero_is_the_players",
                                  {{{0, 0}, 2, 1}, {{1, 0}, 3}},
                                  0,
                                  {0, 3},
                                  {50, 50},
                                  {20, 10}},
                    GeneratorCase{
                        "budget_is_at_least_the_ai_countries",
                        {{{0, 0}, 0}, {{1, 0}, 1}, {{2, 0}, -1}, {{3, 0}, -1}, {{4, 0}, -1}},
                        0,
                        {0, 1, 999, -1, -1},
                        {50, 50, 50, 10, 10},
                        {10, 10, 10, 10, 10}},
                    GeneratorCase{"budget_at_most_all_but_one",
                                  {{{0, 0}, 0}, {{1, 0}, -1}, {{2, 0}, -1}},
                                  9,
                                  {0, 999, 999},
                                  {50, 50, 50},
                                  {10, 10, 10}},
                    GeneratorCase{"power_seven_reads_five",
                                  {{{0, 0}, 0, 7}, {{1, 0}, 1, -2}},
                                  0,
                                  {0, 1},
                                  {50, 50},
                                  {60, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the scene without launching, so that a test can change values before the nodes are made.
class MapGeneratorValues : public BattleFixture {
protected:
    void SetUp() override { BuildBattle(); }
};

// Each count is 10 plus the product worked out below: 10 + 15, 10 + 5 and 10 + 25. Node 3, the
// first unowned one, goes to the vikings, so the neutral cap is read from node 4: 11, against 10
// in the cases above.
TEST_F(MapGeneratorValues, PowerMultiplierAndStartUnitUpgradeScaleTheNodes) {
    BalanceSetting::SetPowerMultiplier(0.5f);
    engine.Prefs().SetInt("StartUnit_Upgrade", 5);
    // 3 x 10 x 0.5 = 15; 1 x 10 x 0.5 = 5; 5 x 5 = 25: halves round to even.
    Launch({{{0, 0}, 0, 3}, {{1, 0}, 1, 1}, {{2, 0}, 1, 5}, {{3, 0}, -1}, {{4, 0}, -1}});
    EXPECT_EQ(NodeAt(0).UnitCount(), 25);
    EXPECT_EQ(NodeAt(1).UnitCount(), 15);
    EXPECT_EQ(NodeAt(2).UnitCount(), 35);
    EXPECT_EQ(NodeAt(4).MaxUnit(), 11);
}

// The province centres span 2 by 2; the expected region size is 0.6 wider and 0.5 higher than
// that. Fraction 67 owns the third province, yet only 0 and 1 are expected in the blocked list.
TEST_F(MapGeneratorValues, NodesStandOnTheProvincesAndBlockTheirOwnersWorldTurn) {
    Region& area = MakeArea({{{0, 0}, 0}, {{2, 1}, 1}, {{1, -1}, 67}});
    const Vector3 size = RegionHelper::GetRegionSize(area);
    EXPECT_FLOAT_EQ(size.x, 2.6f);
    EXPECT_FLOAT_EQ(size.y, 2.5f);
    EXPECT_FLOAT_EQ(size.z, 1.5f);
    Launch(area);
    EXPECT_EQ(NodeAt(1).WorldPosition(), (Vector2{2, 1}));
    // The scale follows the region's width, 0.5 x 1.87 x 2.6 = 2.431; its sign is left out of the
    // check.
    EXPECT_FLOAT_EQ(std::abs(NodeAt(1).GetTransform().LocalScale().x), 0.5f * 1.87f * 2.6f);
    EXPECT_EQ(AIGlobalMapManager::Instance->BlockedFracs, (std::vector<int>{0, 1}));
}
