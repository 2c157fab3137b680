// The balance lab's reckoning: the workers' result lines, the Wilson interval, the per-level sums
// with the designer's band, and the upgrades a player of a level is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BalanceLabSettings.h"
#include "app/GameProcess.h"
#include "app/LabBattleResult.h"
#include "app/LevelSummary.h"

namespace {
struct WilsonCase {
    int wins, battles;
    double low, high;
};

class Wilson : public testing::TestWithParam<WilsonCase> {};

TEST_P(Wilson, MatchesTheScoreInterval) {
    double low = -1, high = -1;
    LevelSummary::WilsonInterval(GetParam().wins, GetParam().battles, low, high);
    EXPECT_NEAR(low, GetParam().low, 1e-4);
    EXPECT_NEAR(high, GetParam().high, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(BalanceLab, Wilson,
                         testing::Values(WilsonCase{0, 10, 0, 0.2775},
                                         WilsonCase{10, 10, 0.7225, 1},
                                         WilsonCase{50, 100, 0.4038, 0.5962},
                                         WilsonCase{139, 140, 0.9606, 0.9987},
                                         WilsonCase{0, 0, 0, 1}));

TEST(BalanceLab, ResultLineReadsBackAsWritten) {
    const LabBattleResult written{12, 7, true, 41.5, 52, 30};
    const auto read = LabBattleResult::Parse(written.Line());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 12);
    EXPECT_EQ(read->seed, 7u);
    EXPECT_TRUE(read->won);
    EXPECT_DOUBLE_EQ(read->seconds, 41.5);
    EXPECT_EQ(read->produced, 52);
    EXPECT_EQ(read->lost, 30);
}

TEST(BalanceLab, OtherLinesAreNoResult) {
    for (const char* line : {"", "autoplay: battle 1: level 3, won",
                             "lab-battle: level 3 seed 7 won 2 seconds 4 produced 5 lost 6",
                             "lab-battle: level -1 seed 7 won 1 seconds 4 produced 5 lost 6",
                             "lab-battle: level 3 seed 7 won 1 seconds 4 produced 5",
                             "lab-battle: level 3 seed 7 won 1 seconds 4 produced 5 lost 6 more"})
        EXPECT_FALSE(LabBattleResult::Parse(line)) << line;
}

TEST(BalanceLab, SumsEachLevelAndFlagsThoseOutsideTheBand) {
    BalanceLabSettings settings;
    settings.bandLowPercent = 55;
    settings.bandHighPercent = 95;
    const std::vector<LabBattleResult> results{
        {2, 1, true, 30, 10, 4}, {1, 1, true, 10, 8, 2}, {1, 2, false, 40, 4, 6},
        {2, 2, true, 50, 20, 8}, {1, 3, true, 20, 6, 1}, {2, 3, true, 20, 6, 0},
    };
    const std::vector<LevelSummary> levels = LevelSummary::Of(results, settings);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[0].battles, 3);
    EXPECT_EQ(levels[0].wins, 2);
    EXPECT_DOUBLE_EQ(levels[0].medianSeconds, 20);
    EXPECT_DOUBLE_EQ(levels[0].produced, 6);
    EXPECT_DOUBLE_EQ(levels[0].lost, 3);
    EXPECT_DOUBLE_EQ(levels[1].medianSeconds, 30);
    EXPECT_FALSE(levels[0].outsideBand);  // 2 of 3 won: 66.7 %
    EXPECT_TRUE(levels[1].outsideBand);   // 3 of 3 won: above 95 %
}

struct BandCase {
    double winRate;
    bool inside;
};

class Band : public testing::TestWithParam<BandCase> {};

TEST_P(Band, HoldsBothEnds) {
    BalanceLabSettings settings;
    settings.bandLowPercent = 50;
    settings.bandHighPercent = 75;
    EXPECT_EQ(settings.InBand(GetParam().winRate), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(BalanceLab, Band,
                         testing::Values(BandCase{0.49, false}, BandCase{0.5, true},
                                         BandCase{0.75, true}, BandCase{0.76, false},
                                         BandCase{1.0, false}));

TEST(BalanceLab, UpgradesGrowWithTheLevelUpToTheHighest) {
    BalanceLabSettings settings;
    settings.upgrades = {{"Production_Upgrade", 4, 3}};
    const auto owned = [&](int level) {
        return std::get<int>(settings.UpgradesAt(level).at(0).value);
    };
    EXPECT_EQ(owned(0), 0);
    EXPECT_EQ(owned(3), 0);
    EXPECT_EQ(owned(4), 1);
    EXPECT_EQ(owned(11), 2);
    EXPECT_EQ(owned(40), 3);
    EXPECT_EQ(settings.UpgradesAt(5).at(0).key, "Production_Upgrade");
}
}  // namespace

namespace {
// The whole lab on one battle: a worker process plays it, the table, the CSV and the chart come
// out.
TEST(BalanceLabRun, PlaysInWorkersAndWritesTheTableAndTheChart) {
    const GameProcess game;
    const std::filesystem::path out = game.File("lab");
    const GameRun run =
        game.Run({"--balance-lab", "--levels", "3-3", "--battles", "1", "--out", out.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("battles per second per core"), std::string::npos) << run.output;
    std::ifstream csv(out / "balance.csv");
    std::string header, row;
    std::getline(csv, header);
    std::getline(csv, row);
    EXPECT_EQ(header.rfind("level,battles,wins,win_rate,", 0), 0u) << header;
    EXPECT_EQ(row.rfind("3,1,", 0), 0u) << row;
    std::ifstream png(out / "balance.png", std::ios::binary);
    std::string signature(4, '\0');
    png.read(signature.data(), 4);
    EXPECT_EQ(signature, "\x89PNG");
}
}  // namespace
