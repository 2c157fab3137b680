// The king rules: a king that loses its province moves to another one or, on the last, its ball
// is hidden; a king far from any other owner is brought to the front line.
#include <gtest/gtest.h>

#include "WorldAiFixture.h"
#include "platform/core/Log.h"
#include "worldmap/AiHelper.h"

namespace {

// Calls AiHelper's king rules directly on small rows of provinces, without an AI manager. A test
// builds its map first, then StartCampaign puts each king on its fraction's first province, so a
// test that wants a king elsewhere sets ProvinceWithKing after that. The outcome is read from
// ProvinceWithKing, from the ball and from the log. The ball pointer stays null unless Row was
// asked for a ball, so BallShown may be used only after Row with withBall set.
class AiHelperTest : public WorldAiFixture {
protected:
    // Country 2 holds the first `held` provinces of a row of three, its king on the first.
    Region& Row(int held, bool withBall) {
        std::vector<Spot> spots;
        // With held = 1 the owners are 2, 1, 1; with held = 3 country 1 owns nothing in the row.
        for (int i = 0; i < 3; ++i) spots.push_back({{float(i), 0}, i < held ? 2 : 1});
        Region& row = AddRegion("Row", spots);
        StartCampaign();
        // GiveBall reads the position of the king's province, so it has to come after
        // StartCampaign.
        if (withBall) ball = &GiveBall(2);
        return row;
    }
    bool BallShown() const { return ball->GetObject().ActiveSelf(); }
    RegionNode* ball = nullptr;
};

struct KingCase {
    const char* name;
    bool wasMain;
    int held;
    bool withBall;
    bool wantMoved;
    bool wantBallShown;
    const char* wantLog;  // empty: nothing logged
};

class EnemyKing : public AiHelperTest, public testing::WithParamInterface<KingCase> {};

TEST_P(EnemyKing, FollowsTheLossOfTheMainProvince) {
    const KingCase& c = GetParam();
    Region& row = Row(c.held, c.withBall);
    const ProvincePtr lost = row.Provinces[0];
    // Drops whatever the set-up logged, so that the cases expecting an empty log judge the call
    // alone.
    Log::Clear();
    // The test does not change the owner of the lost province, so country 2 still holds it during
    // the call. MainOfThree nevertheless expects "2 provinces" in the log: the lost one must be
    // left out of the count.
    AiHelper::TryMoveEnemyKing(Frac(1), c.wasMain, Frac(2), lost);
    EXPECT_EQ(Frac(2).ProvinceWithKing != lost, c.wantMoved);
    if (c.wantMoved) {
        EXPECT_EQ(Frac(2).ProvinceWithKing->Fraction, 2);
    }
    if (ball) {
        EXPECT_EQ(BallShown(), c.wantBallShown);
    }
    if (*c.wantLog)
        EXPECT_TRUE(Log::Contains(c.wantLog));
    else
        EXPECT_TRUE(Log::Lines().empty());
}

// MainWithoutBall expects the king to move with nothing logged, while MainOfThree differs only in
// having a ball and expects the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyKing,
    testing::Values(
        KingCase{"NotMain", false, 3, true, false, true, ""},
        KingCase{"LastProvince", true, 1, true, false, false,
                 "Country 1 conquering last province of Country 2"},
        KingCase{"MainOfThree", true, 3, true, true, true,
                 "Country 1 conquering main province of Country 2. They still have 2 provinces"},
        KingCase{"MainWithoutBall", true, 3, false, true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike TryMoveEnemyKing, this call counts the lost province too: the same row of three gives "3
// provinces" here and 2 there. The ball must also land on the king's new province.
TEST_F(AiHelperTest, KingLeavesItsLostMainProvinceCountingBeforeTheLoss) {
    Region& row = Row(3, true);
    AiHelper::TryMoveKing(Frac(2), row.Provinces[0]);
    EXPECT_TRUE(Log::Contains("Country 2 loosed its main province. They still have 3 provinces"));
    EXPECT_NE(Frac(2).ProvinceWithKing, row.Provinces[0]);
    EXPECT_EQ(ball->GetTransform().Position(), Frac(2).ProvinceWithKing->Pos());
}

TEST_F(AiHelperTest, KingOnTheLastProvinceHidesItsBall) {
    Region& row = Row(1, true);
    AiHelper::TryMoveKing(Frac(2), row.Provinces[0]);
    EXPECT_TRUE(Log::Contains("Country 2 loosed its last province"));
    EXPECT_FALSE(BallShown());
}

// Country 1 holds the first three provinces of a row of four; from each province only the
// nearest one on either side is in reach.
struct FrontlineCase {
    const char* name;
    int king;
    // Owner of the fourth province; 1 gives country 1 the whole row and leaves no front line.
    int lastOwner;
    int wantKing;
    const char* wantLog;
};

class Frontline : public AiHelperTest, public testing::WithParamInterface<FrontlineCase> {};

TEST_P(Frontline, KingEndsNextToAnotherOwner) {
    const FrontlineCase& c = GetParam();
    Region& row = AddRegion("Land", {{{0, 0}, 1}, {{1, 0}, 1}, {{2, 0}, 1}, {{3, 0}, c.lastOwner}});
    StartCampaign();
    // Replaces the first province, where StartCampaign has just put the king.
    Frac(1).ProvinceWithKing = row.Provinces[size_t(c.king)];
    AiHelper::MoveKingToFrontline(1);
    EXPECT_EQ(Frac(1).ProvinceWithKing, row.Provinces[size_t(c.wantKing)]);
    // The log is not cleared in this test, so for an empty wantLog the set-up must be silent as
    // well.
    if (*c.wantLog)
        EXPECT_TRUE(Log::Contains(c.wantLog));
    else
        EXPECT_TRUE(Log::Lines().empty());
}

// In Interior the king starts on province 0. Only province 2 has a foreign neighbour, province 3
// of country 2, so the king goes to index 2, logged as "Land 2".
INSTANTIATE_TEST_SUITE_P(
    Cases, Frontline,
    testing::Values(
        FrontlineCase{"AlreadyThere", 2, 2, 2, ""},
        FrontlineCase{"Interior", 0, 2, 2,
                      "King of fraction Country 1 was moved to frontline (Province: Land 2)"},
        FrontlineCase{"WholeWorld", 0, 1, 0,
                      "Cant find frontline for fraction Country 1. Does this fraction own the "
                      "whole world?"}),
    [](const auto& info) { return std::string(info.param.name); });

// Owner -1 means nobody and is no index into the fraction list, so the call has to cope with it.
// Country 1 holds no province, so StartCampaign gave it no king, and the call must not give it
// one.
TEST_F(AiHelperTest, NobodyHasNoKingToCall) {
    Region& row = AddRegion("Land", {{{0, 0}, -1}, {{1, 0}, -1}});
    StartCampaign();
    AiHelper::TryCallAttentionToLoosedProvince(*row.Provinces[0], -1, 1);
    EXPECT_FALSE(Frac(1).ProvinceWithKing);
}

}  // namespace
