// One move of an AI country: what it takes from its king, what the kings do, what it may not take
// from the player, and what the invasion notice remembers.
#include <gtest/gtest.h>

#include "WorldAiFixture.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/WorldMapKeys.h"

namespace {

class SimpleLogicTest : public WorldAiFixture {
protected:
    std::vector<Vector3> Invasions() {
        return engine.Saves().LoadVector3List(WorldMapKeys::TakenFromPlayerProvs);
    }

    // The turn as the map plays it: one country a frame, then the turn's one write.
    void PlayTurn(AIGlobalMapManager& ai) {
        ai.StartRoutine(ai.BotTurnAsync());
        Frames(c_countries + 1);
    }
};

// Two provinces side by side: each is the other's only neighbour, so the target is known.
TEST_F(SimpleLogicTest, OwnProvinceAsTargetStaysOwnKeepsTheKingAndStillUpgrades) {
    Region& land = AddRegion("Land", {{{0, 0}, 1}, {{1, 0}, 1}});
    StartCampaign();
    AIGlobalMapManager& ai = MakeManager(3);
    ai.BotTurn();
    EXPECT_EQ(land.Provinces[1]->Fraction, 1);
    EXPECT_EQ(Frac(1).ProvinceWithKing, land.Provinces[0]);
    EXPECT_EQ(Levels(*land.Provinces[0]) + Levels(*land.Provinces[1]), 3);
}

TEST_F(SimpleLogicTest, PlayersOnlyProvinceStopsTheWholeMoveUpgradesIncluded) {
    Region& land = AddRegion("Land", {{{0, 0}, 1}, {{1, 0}, c_player}});
    StartCampaign();
    AIGlobalMapManager& ai = MakeManager(3);
    ai.BotTurn();
    EXPECT_EQ(land.Provinces[1]->Fraction, c_player);
    EXPECT_EQ(Levels(*land.Provinces[0]), 0);
    EXPECT_FALSE(land.SaveData.IsDirty);
    EXPECT_FALSE(engine.Saves().KeyExists(WorldMapKeys::TakenFromPlayerProvs));
}

// The second country's province behind the first one lies in the same direction from the
// attacker, so only the nearer one is in reach.
TEST_F(SimpleLogicTest, ConquestMovesTheWinnersKingThereAndTheLosersNextToIt) {
    Region& land = AddRegion("Land", {{{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 2}});
    StartCampaign();
    RegionNode& ball = GiveBall(1);
    AIGlobalMapManager& ai = MakeManager();
    ai._simpleLogic->Turn(Frac(1), 1);
    EXPECT_EQ(land.Provinces[1]->Fraction, 1);
    EXPECT_EQ(Frac(1).ProvinceWithKing, land.Provinces[1]);
    EXPECT_EQ(ball.GetTransform().Position(), land.Provinces[1]->Pos());
    EXPECT_EQ(Frac(2).ProvinceWithKing, land.Provinces[2]);
    EXPECT_TRUE(land.SaveData.IsDirty);
}

TEST_F(SimpleLogicTest, FractionsThatFoughtSitTheTurnOut) {
    Region& north = AddRegion("North", {{{0, 0}, 1}, {{1, 0}, -1}});
    Region& south = AddRegion("South", {{{0, -5}, 2}, {{1, -5}, -1}});
    StartCampaign();
    AIGlobalMapManager& ai = MakeManager(2);
    ai.BlockedFracs = {1};
    ai.BotTurn();
    EXPECT_EQ(north.Provinces[1]->Fraction, -1);
    EXPECT_EQ(Levels(*north.Provinces[0]), 0);
    EXPECT_EQ(south.Provinces[1]->Fraction, 2);
    EXPECT_EQ(Levels(*south.Provinces[0]) + Levels(*south.Provinces[1]), 2);
}

// Countries 1 and 2 each face one province of the player, in regions that do not touch; the
// player may hold a third province far away.
struct InvasionCase {
    const char* name;
    bool playerHasThird;
    int wantSecondOwner;
    int wantNoticeAt;  // region index of the remembered capture
};

class TwoInvasions : public SimpleLogicTest, public testing::WithParamInterface<InvasionCase> {};

TEST_P(TwoInvasions, RememberOnlyTheLastCaptureInTheTurnsOneWriteAndNeverTheLastProvince) {
    const InvasionCase& c = GetParam();
    Region& first = AddRegion("First", {{{0, 0}, 1}, {{1, 0}, c_player}});
    Region& second = AddRegion("Second", {{{10, 0}, 2}, {{11, 0}, c_player}});
    if (c.playerHasThird) AddRegion("Far", {{{20, 0}, c_player}});
    StartCampaign();
    AIGlobalMapManager& ai = MakeManager();
    const int64_t writesBefore = engine.Saves().FileWrites();
    PlayTurn(ai);
    EXPECT_EQ(engine.Saves().FileWrites(), writesBefore + 1);
    EXPECT_EQ(first.Provinces[1]->Fraction, 1);
    EXPECT_EQ(second.Provinces[1]->Fraction, c.wantSecondOwner);
    const Region& noticed = c.wantNoticeAt == 0 ? first : second;
    EXPECT_EQ(Invasions(), std::vector<Vector3>{noticed.Provinces[1]->Pos()});
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoInvasions,
                         testing::Values(InvasionCase{"ThreeProvinces", true, 2, 1},
                                         InvasionCase{"TwoProvinces", false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
