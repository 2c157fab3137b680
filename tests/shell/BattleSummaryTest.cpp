// The end screens' line about the battle: what a win brought, what a loss failed to take and
// cost.
#include <gtest/gtest.h>

#include "shell/BattleSummary.h"

namespace {

struct SummaryCase {
    bool won;
    // The level is counted from zero and shown from one, so 4 reads "Level 5". The other two are
    // province counts: 7 before and 10 after a win give "3 provinces taken".
    int levelReached, before, after;
    const char* expected;
    const char* battleProvince = "";
};

class BattleSummaryLine : public testing::TestWithParam<SummaryCase> {};

TEST_P(BattleSummaryLine, SaysWhatTheBattleBroughtOrCost) {
    const SummaryCase& c = GetParam();
    EXPECT_EQ(BattleSummary::Describe(c.won, c.levelReached, c.before, c.after, c.battleProvince),
              c.expected);
}

// The rows cover singular and plural, and a loss that costs no land. A named province changes the
// text of a loss only: the win with "Poland 3" reads the same as the win without it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleSummaryLine,
    testing::Values(
        SummaryCase{true, 4, 7, 10, "Level 5 reached, 3 provinces taken"},
        SummaryCase{true, 0, 1, 2, "Level 1 reached, 1 province taken"},
        SummaryCase{false, 4, 7, 6, "1 province lost, 6 left"},
        SummaryCase{false, 4, 9, 6, "3 provinces lost, 6 left"},
        SummaryCase{false, 4, 7, 7, "No land taken; your 7 provinces hold"},
        SummaryCase{true, 4, 7, 10, "Level 5 reached, 3 provinces taken", "Poland 3"},
        SummaryCase{false, 4, 7, 7, "Poland 3 not taken; your 7 provinces hold", "Poland 3"},
        SummaryCase{false, 4, 7, 6, "Poland 3 not taken; 1 province lost, 6 left", "Poland 3"}));

}  // namespace
