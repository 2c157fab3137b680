// A whole battle from the fixture's fixed seed, played by the battle AI against an agent on the
// player's side, ends exactly as it always has: the same outcome on the same frame with the same
// owners and counts on every node. The figures were recorded from the game as it was (since a
// battle begins in its first frame, with the AI's first wait counted from there); a change to
// the unit motion, the contacts or their order that alters any result shows here.
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "battle/Agent.h"
#include "battle/AiController.h"
#include "worldmap/model/Level.h"

namespace {
constexpr int c_playerMoveFrames = 90;
constexpr int c_maxFrames = 60 * 900;

BattleSceneSettings Contested() {
    BattleSceneSettings settings = BattleFixture::TestSettings();
    LevelBalanceSave row;
    row.EnemyAgression = 0.5f;
    row.EnemyToPlayerAgression = 0.5f;
    row.EnemyReaction = 1.5f;
    row.CanKillPlayer = true;
    settings.Balance.Levels = {row, row};
    settings.UnitRadius = BattleSceneSettings{}.UnitRadius;
    return settings;
}

// Two sides of five nodes facing each other across the area.
const std::vector<AreaProvince> c_area = {{{-2, 1}, 0},  {{-2, -1}, 0}, {{-1, 2}, 0}, {{-1, 0}, 0},
                                          {{-1, -2}, 0}, {{1, 2}, 1},   {{1, 0}, 1},  {{1, -2}, 1},
                                          {{2, 1}, 1},   {{2, -1}, 1}};

struct NodeEnd {
    int fraction, units;
    bool operator==(const NodeEnd&) const = default;
};

void PrintTo(const NodeEnd& n, std::ostream* os) {
    *os << "{" << n.fraction << ", " << n.units << "}";
}
}  // namespace

class BattleReplay : public BattleFixture {
protected:
    void SetUp() override {
        Level::SetCurrent(1);
        BuildBattle(Contested());
        Manager().OnWinEvent.AddListener([this] { outcome = "win"; });
        Manager().OnLoseEvent.AddListener([this] { outcome = "lose"; });
        Launch(c_area);
    }

    void MovePlayer(Agent& player) {
        std::vector<INode*> own, all;
        for (const Ref<Node>& node : Manager().Nodes) {
            all.push_back(node.Get());
            if (node->Fraction() == 0) own.push_back(node.Get());
        }
        player.AgentBehaviorProcess(own, all);
    }

    std::vector<NodeEnd> Nodes() {
        std::vector<NodeEnd> nodes;
        for (const Ref<Node>& node : Manager().Nodes)
            nodes.push_back({node->Fraction(), node->UnitCount()});
        return nodes;
    }

    const char* outcome = nullptr;
};

TEST_F(BattleReplay, AFixedSeedBattleEndsOnTheSameFrameWithTheSameBoard) {
    Agent player(0, *parts.ai);
    for (int frame = 1; !outcome && frame <= c_maxFrames; ++frame) {
        Frames(1);
        if (frame % c_playerMoveFrames == 0) MovePlayer(player);
    }
    ASSERT_NE(outcome, nullptr);
    EXPECT_STREQ(outcome, "win");
    EXPECT_EQ(engine.GetTime().frameCount, 20223);
    EXPECT_EQ(ActiveUnits(0).size(), 14u);
    EXPECT_EQ(ActiveUnits(1).size(), 0u);
    EXPECT_EQ(Nodes(), (std::vector<NodeEnd>{{0, 28},
                                             {0, 73},
                                             {0, 66},
                                             {0, 4},
                                             {0, 4},
                                             {0, 175},
                                             {0, 38},
                                             {0, 50},
                                             {0, 64},
                                             {0, 14}}));
}
