// The battle AI: the level-0 wait, the player's last node, equal counts and a board with no
// allowed target, over long stretches of simulated time.
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "battle/AiController.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/Level.h"

namespace {
BattleSceneSettings Aggressive(float agression, float toPlayer, bool canKillPlayer) {
    BattleSceneSettings settings = BattleFixture::TestSettings();
    for (auto& row : settings.Balance.Levels) {
        row.EnemyAgression = agression;
        row.EnemyToPlayerAgression = toPlayer;
        row.EnemyReaction = 0.5f;
        row.CanKillPlayer = canKillPlayer;
    }
    return settings;
}

// The player, three AI countries and a neutral node, spread over a ring.
const std::vector<AreaProvince> c_ring = {
    {{0, 2}, 0},        {{2, 0}, 1},          {{0, -2}, 2},        {{-2, 0}, 3},
    {{1.5f, 1.5f}, -1}, {{-1.5f, -1.5f}, -1}, {{1.5f, -1.5f}, -1}, {{-1.5f, 1.5f}, -1}};
}  // namespace

class BattleAi : public BattleFixture {
protected:
    // Watches every frame for `seconds`: calls `check` with each flying AI unit.
    // A unit that lands or vanishes is forgotten, so a unit handed out again counts as new.
    template <typename F>
    void Watch(double seconds, F check) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Frames(1);
            std::set<Unit*> now;
            for (int f : {1, 2, 3, 999})
                for (Unit* unit : ActiveUnits(f)) now.insert(unit);
            std::erase_if(_inFlight, [&now](Unit* unit) { return !now.count(unit); });
            for (Unit* unit : now)
                if (_inFlight.insert(unit).second) check(*unit);
        }
    }

private:
    std::set<Unit*> _inFlight;
};

TEST_F(BattleAi, LevelZeroAgentsWaitForTheTutorial) {
    BuildBattle(Aggressive(1, 1, true));
    Launch(c_ring);
    size_t sent = 0;
    Watch(30, [&sent](Unit&) { ++sent; });
    EXPECT_EQ(sent, 0u);
    engine.Saves().SaveBool("TUTOR_FINISH", true);
    Watch(3, [&sent](Unit&) { ++sent; });
    EXPECT_GT(sent, 0u);
}

TEST_F(BattleAi, NeverAttacksThePlayersLastNodeWithoutCanKillPlayer) {
    Level::SetCurrent(1);
    BuildBattle(Aggressive(1, 1, false));
    Launch(c_ring);
    Node& player = NodeAt(0);
    size_t sent = 0;
    Watch(40, [&](Unit& unit) {
        ++sent;
        EXPECT_NE(unit.Target(), static_cast<INode*>(&player));
    });
    EXPECT_GT(sent, 0u);
    EXPECT_EQ(player.Fraction(), 0);
}

TEST_F(BattleAi, EqualCountsAttack) {
    Level::SetCurrent(1);
    BuildBattle(Aggressive(1, 1, false));
    Launch({{{0, 0}, 1}, {{3, 0}, 0}, {{0, 3}, 0}});
    for (size_t i = 0; i < 3; ++i) Hold(NodeAt(i), 10);
    Seconds(7);                            // the first turn comes 6 s after the start
    EXPECT_GE(ActiveUnits(1).size(), 9u);  // production may add one while it sends
}

// A board where every other node is the player's last: the agent has nothing it may attack and
// its turn passes instead of drawing targets for ever.
TEST_F(BattleAi, AgentWithNoAllowedTargetPassesItsTurn) {
    Level::SetCurrent(1);
    BuildBattle(Aggressive(1, 1, false));
    Launch({{{0, 0}, 1}, {{3, 0}, 0}});
    Seconds(8);
    EXPECT_TRUE(ActiveUnits(1).empty());
    EXPECT_EQ(parts.ai->Agents().size(), 1u);
}
