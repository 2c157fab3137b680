// The bot's battle plan: the weakest other base, taken by as few of the strongest own bases as
// can send more than it holds plus the margin; nothing when that is out of reach, until a long
// quiet spell makes the bot go all in.
#include <gtest/gtest.h>

#include "autoplay/BattleTactics.h"

namespace {
constexpr int c_player = 0;

struct TacticsCase {
    const char* name;
    std::vector<BattleTactics::Base> bases;
    bool moves;
    std::vector<size_t> sources;
    size_t target;
    double quietSeconds = 0;
    bool allIn = false;
};

class Tactics : public testing::TestWithParam<TacticsCase> {};

TEST_P(Tactics, PicksTheSourcesAndTheTarget) {
    const TacticsCase& c = GetParam();
    const auto move = BattleTactics::Choose(c.bases, c_player, c.quietSeconds);
    ASSERT_EQ(move.has_value(), c.moves);
    if (!move) return;
    EXPECT_EQ(move->sources, c.sources);
    EXPECT_EQ(move->target, c.target);
    EXPECT_EQ(move->allIn, c.allIn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tactics,
    testing::Values(
        TacticsCase{"no_own_base", {{1, 3, {0, 0}}, {-1, 1, {1, 0}}}, false, {}, 0},
        TacticsCase{
            "own_base_keeps_its_last_unit", {{0, 1, {0, 0}}, {-1, 0, {1, 0}}}, false, {}, 0},
        TacticsCase{"strongest_alone_takes_the_weakest",
                    {{0, 4, {0, 0}}, {0, 20, {1, 0}}, {2, 12, {2, 0}}, {-1, 5, {3, 0}}},
                    true,
                    {1},
                    3},
        TacticsCase{"sources_join_until_enough",
                    {{0, 10, {0, 0}}, {3, 12, {1, 0}}, {0, 8, {2, 0}}},
                    true,
                    {0, 2},
                    1},
        // 9 + 7 units can be sent; 12 held and the margin need more.
        TacticsCase{
            "margin_not_met", {{0, 10, {0, 0}}, {3, 13, {1, 0}}, {0, 8, {2, 0}}}, false, {}, 0},
        TacticsCase{"out_of_reach_takes_no_part",
                    {{0, 40, {0, 0}, false}, {0, 9, {1, 0}}, {2, 2, {2, 0}, false}, {1, 4, {3, 0}}},
                    true,
                    {1},
                    3},
        TacticsCase{"equal_targets_nearest_first",
                    {{0, 30, {0, 0}}, {2, 6, {900, 0}}, {-1, 6, {100, 0}}, {1, 9, {50, 0}}},
                    true,
                    {0},
                    2},
        // The margin case once the battle has been quiet: the weaker base gathers on the stronger.
        TacticsCase{"quiet_gathers_on_the_strongest",
                    {{0, 8, {0, 0}}, {3, 13, {1, 0}}, {0, 10, {2, 0}}},
                    true,
                    {0},
                    2,
                    BattleTactics::c_allInQuietSeconds,
                    true},
        TacticsCase{"not_quiet_for_long_enough",
                    {{0, 8, {0, 0}}, {3, 13, {1, 0}}, {0, 10, {2, 0}}},
                    false,
                    {},
                    0,
                    BattleTactics::c_allInQuietSeconds - 0.5},
        TacticsCase{"quiet_lone_base_strikes",
                    {{0, 10, {0, 0}}, {3, 30, {1, 0}}, {-1, 40, {2, 0}}},
                    true,
                    {0},
                    1,
                    BattleTactics::c_allInQuietSeconds,
                    true},
        // A base that has just sent makes more before it joins again; the pile is not thrown away.
        TacticsCase{"quiet_gatherer_waits_for_its_mates",
                    {{0, 1, {0, 0}}, {3, 30, {1, 0}}, {0, 25, {2, 0}}},
                    false,
                    {},
                    0,
                    BattleTactics::c_allInQuietSeconds}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
