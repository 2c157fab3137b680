// The battle AI: the level-0 wait, the player's last node, equal counts and a board with no
// allowed target, over long stretches of simulated time; which agent moves when; and one agent's
// move decided against bases that only record what is sent to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "BattleFixture.h"
#include "battle/Agent.h"
#include "battle/AiController.h"
#include "battle/INode.h"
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

// Fractions 1 and 2, one strong base each, beside the player's only base: without CanKillPlayer
// each agent's one allowed target is the other's base, so every turn sends.
TEST_F(BattleAi, TheSecondAgentMovesFirstAndTheFirstNext) {
    Level::SetCurrent(1);
    BuildBattle(Aggressive(1, 1, false));
    Launch({{{0, 0}, 0}, {{3, 0}, 1}, {{0, 3}, 2}});
    ASSERT_EQ(parts.ai->Agents().size(), 2u);
    Hold(NodeAt(1), 30);
    Hold(NodeAt(2), 30);
    Seconds(6.2);
    EXPECT_TRUE(ActiveUnits(1).empty());
    EXPECT_FALSE(ActiveUnits(2).empty());
    Seconds(0.5);
    EXPECT_FALSE(ActiveUnits(1).empty());
}

// Fraction 2 has no base but an entry left in the count table by an earlier battle, second in
// it: its agent has the first turn, is dropped, and the same tick goes on to the next agent.
TEST_F(BattleAi, AnAgentWithoutBasesIsDroppedAndTheTurnGoesOn) {
    Level::SetCurrent(1);
    BuildBattle(Aggressive(1, 1, false));
    Tamber::Balance::GameManager::FractionCount[1] = 0;
    Tamber::Balance::GameManager::FractionCount[2] = 0;
    Launch({{{0, 0}, 0}, {{3, 0}, 1}, {{0, 3}, 3}});
    ASSERT_EQ(parts.ai->Agents().size(), 3u);
    Hold(NodeAt(1), 30);
    Hold(NodeAt(2), 30);
    Seconds(6.2);
    EXPECT_EQ(parts.ai->Agents().size(), 2u);
    EXPECT_FALSE(ActiveUnits(1).empty());
    EXPECT_TRUE(ActiveUnits(3).empty());
}

namespace {
// A base that only records what is sent from it: the agent acts through SendUnitsTo alone.
class RecordingNode final : public INode {
public:
    RecordingNode(int fraction, int units, std::vector<int>& sentTo)
        : _fraction(fraction), _units(units), _sentTo(sentTo) {}

    void SendUnitsTo(INode& node) override { _sentTo.push_back(node.Fraction()); }
    int Fraction() const override { return _fraction; }
    int UnitCount() const override { return _units; }

    void SetFraction(int fraction) override { _fraction = fraction; }
    SceneObject& GetSceneObject() const override { throw GameError("not in a scene"); }
    SpriteRenderer* Region() const override { return nullptr; }
    void SetRegion(SpriteRenderer*) override {}
    Animator* NodeAnimator() const override { return nullptr; }
    void SetNodeAnimator(Animator*) override {}
    Vector2 WorldPosition() const override { return {}; }
    PainterPtr Painter() const override { return nullptr; }
    void SetPainter(PainterPtr) override {}
    int MaxUnit() const override { return 50; }
    void SetMaxUnit(int) override {}
    void TakeUnit(IUnit&) override {}
    void FractionChange(int fraction) override { _fraction = fraction; }
    SpriteRenderer* SkinSprite() const override { return nullptr; }
    SpritePtr Hat() const override { return nullptr; }
    void SetHat(SpritePtr) override {}
    SpritePtr Eye() const override { return nullptr; }
    void SetEye(SpritePtr) override {}
    SpritePtr Mouth() const override { return nullptr; }
    void SetMouth(SpritePtr) override {}

private:
    int _fraction, _units;
    std::vector<int>& _sentTo;
};

// One agent's many moves against a board of the player's bases, a neutral one, another AI
// country's and a second of its own, all weaker than its source.
struct MoveCase {
    const char* name;
    float agression, toPlayer;
    bool canKillPlayer;
    int playerBases;
    bool wantPlayerTargets, wantOtherTargets;
};
}  // namespace

class AgentMove : public EngineFixture, public testing::WithParamInterface<MoveCase> {};

TEST_P(AgentMove, SendsOnlyWhereTheBalanceAllows) {
    const MoveCase& c = GetParam();
    LevelBalanceSave& balance = Tamber::Balance::GameManager::CurrentBalance;
    balance.EnemyAgression = c.agression;
    balance.EnemyToPlayerAgression = c.toPlayer;
    balance.CanKillPlayer = c.canKillPlayer;
    Tamber::Balance::GameManager::FractionCount.Clear();
    Tamber::Balance::GameManager::FractionCount[0] = c.playerBases;
    std::vector<int> sentTo;
    std::vector<std::unique_ptr<RecordingNode>> bases;
    const auto add = [&](int fraction, int units) {
        bases.push_back(std::make_unique<RecordingNode>(fraction, units, sentTo));
        return bases.back().get();
    };
    INode* source = add(1, 20);
    std::vector<INode*> all{source, add(1, 5), add(-1, 5), add(2, 5)};
    for (int i = 0; i < c.playerBases; ++i) all.push_back(add(0, 5));
    AiController& controller = scene().CreateObject("AI").AddComponent<AiController>();
    Agent agent(1, controller);
    for (int move = 0; move < 300; ++move) agent.AgentBehaviorProcess({source}, all);
    const auto toPlayer = std::count(sentTo.begin(), sentTo.end(), 0);
    EXPECT_EQ(toPlayer > 0, c.wantPlayerTargets) << toPlayer << " of " << sentTo.size();
    EXPECT_EQ(std::ssize(sentTo) - toPlayer > 0, c.wantOtherTargets) << sentTo.size();
    Tamber::Balance::GameManager::CurrentBalance = {};
    Tamber::Balance::GameManager::FractionCount.Clear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgentMove,
    testing::Values(MoveCase{"only_at_the_player", 0, 1, false, 2, true, false},
                    MoveCase{"never_at_the_player", 1, 0, false, 2, false, true},
                    MoveCase{"last_base_spared", 1, 1, false, 1, false, true},
                    MoveCase{"last_base_hit_when_it_may_kill", 1, 1, true, 1, true, true},
                    MoveCase{"nothing_once_the_player_has_no_base", 1, 1, true, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
