// The bot's all-in in a real battle: two small bases facing a bigger one under a battle AI that
// never moves can take nothing by the ordinary plan. Once the battle has been quiet for long
// enough the bot gathers its units on one base past its cap and strikes from there.
#include <gtest/gtest.h>

#include "autoplay/BattleTactics.h"
#include "battle/BattleFixture.h"

namespace {
constexpr int c_player = 0;
constexpr double c_restSeconds = 0.5;

class AllIn : public BattleFixture {
protected:
    void SetUp() override {
        BuildBattle();
        Manager().OnWinEvent.AddListener([this] { ++wins; });
        // Two bases that stop at 10 units each, and the AI's base of 30 units.
        Launch({{{0, 0}, c_player}, {{0, 1.2f}, c_player}, {{1.5f, 0.6f}, 1}});
        Hold(NodeAt(0), 10);
        Hold(NodeAt(1), 10);
        Hold(NodeAt(2), 30);
        owners = Owners();
    }

    std::vector<BattleTactics::Base> Bases() {
        std::vector<BattleTactics::Base> bases;
        for (const auto& node : Manager().Nodes)
            bases.push_back({node->Fraction(), node->UnitCount(), node->WorldPosition()});
        return bases;
    }

    std::vector<int> Owners() {
        std::vector<int> owners;
        for (const auto& node : Manager().Nodes) owners.push_back(node->Fraction());
        return owners;
    }

    // The bot's moves, one every rest as the autoplay makes them, the quiet spell counted from
    // the last change of owner; until the battle is won or `seconds` have passed.
    void Play(double seconds) {
        for (double played = 0; played < seconds && wins == 0; played += c_restSeconds) {
            if (Owners() != owners) {
                owners = Owners();
                quiet = 0;
            }
            const auto bases = Bases();
            if (const auto move = BattleTactics::Choose(bases, c_player, quiet)) {
                std::vector<Vector2> path;
                for (size_t source : move->sources) path.push_back(bases[source].screen);
                path.push_back(bases[move->target].screen);
                Drag(path);
            }
            Seconds(c_restSeconds);
            quiet += c_restSeconds;
        }
    }

    int wins = 0;
    std::vector<int> owners;
    double quiet = 0;
};

TEST_F(AllIn, WaitsOutTheQuietSpellThenTakesTheBiggerBase) {
    Play(BattleTactics::c_allInQuietSeconds - 1);
    EXPECT_EQ(Owners(), (std::vector<int>{c_player, c_player, 1}));
    EXPECT_EQ(NodeAt(2).UnitCount(), 30);

    Play(120);
    EXPECT_EQ(NodeAt(2).Fraction(), c_player);
    EXPECT_EQ(wins, 1);
}
}  // namespace
