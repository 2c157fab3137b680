// The balance lab's reckoning: the workers' result and failure lines, the Wilson interval, the
// per-level sums with the designer's band, draws and failures, the upgrades a player of a level
// is given, and the worker pool that names a battle whose worker died.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BalanceLabSettings.h"
#include "app/BuildInfo.h"
#include "app/GameProcess.h"
#include "app/LabBattleFailure.h"
#include "app/LabBattleResult.h"
#include "app/LabWorkerPool.h"
#include "app/LevelSummary.h"

namespace {
// The first tests check the lab's arithmetic and text formats in memory: intervals, result and
// failure lines, level sums, the band and the upgrades. The later ones start real processes. The
// pool is run against a small shell script that speaks the worker's line format, and the game
// itself is run for single battles, as a worker and as the whole lab. The line format ties the two
// halves together, since what a process prints is read back with the same Parse functions the
// first tests cover.
struct WilsonCase {
    int wins, battles;
    double low, high;
};

class Wilson : public testing::TestWithParam<WilsonCase> {};

TEST_P(Wilson, MatchesTheScoreInterval) {
    // The bounds start at -1, a value no interval can have, so a bound left unwritten fails the
    // check.
    double low = -1, high = -1;
    LevelSummary::WilsonInterval(GetParam().wins, GetParam().battles, low, high);
    EXPECT_NEAR(low, GetParam().low, 1e-4);
    EXPECT_NEAR(high, GetParam().high, 1e-4);
}

// With no wins in 10 battles the upper end is z²/(n + z²), which for z = 1.96 is 3.84 / 13.84 =
// 0.2775; ten wins mirror it. No battles at all give the full range 0 to 1 and no division by
// zero.
INSTANTIATE_TEST_SUITE_P(BalanceLab, Wilson,
                         testing::Values(WilsonCase{0, 10, 0, 0.2775},
                                         WilsonCase{10, 10, 0.7225, 1},
                                         WilsonCase{50, 100, 0.4038, 0.5962},
                                         WilsonCase{139, 140, 0.9606, 0.9987},
                                         WilsonCase{0, 0, 0, 1}));

TEST(BalanceLab, ResultLineReadsBackAsWritten) {
    // The timeout field is left out here and must read back as false; the second line sets it,
    // together with a battle not won.
    const LabBattleResult written{12, 7, true, 41.5, 52, 30};
    const auto read = LabBattleResult::Parse(written.Line());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 12);
    EXPECT_EQ(read->seed, 7u);
    EXPECT_TRUE(read->won);
    EXPECT_DOUBLE_EQ(read->seconds, 41.5);
    EXPECT_EQ(read->produced, 52);
    EXPECT_EQ(read->lost, 30);
    EXPECT_FALSE(read->timedOut);
    const auto draw = LabBattleResult::Parse(LabBattleResult{5, 2, false, 240, 9, 9, true}.Line());
    ASSERT_TRUE(draw);
    EXPECT_TRUE(draw->timedOut);
    EXPECT_FALSE(draw->won);
}

TEST(BalanceLab, FailureLineReadsBackWithItsReason) {
    // The reason itself holds colons and numbers, so the reader has to take everything after the
    // first separator as text and not split it further.
    const LabBattleFailure written{22, 87, "the battle did not end: stuck: 300 s (scene Regions)"};
    const auto read = LabBattleFailure::Parse(written.Line());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->level, 22);
    EXPECT_EQ(read->seed, 87u);
    EXPECT_EQ(read->reason, written.reason);
    // The rejected lines lack a reason, have a level that is no number, or carry the prefix of a
    // result.
    for (const char* line : {"lab-failed: level 3 seed 7", "lab-failed: level x seed 7: why",
                             "lab-battle: level 3 seed 7: why"})
        EXPECT_FALSE(LabBattleFailure::Parse(line)) << line;
}

// A line counts when every field is there and in range and nothing follows. The flags take 0 or 1,
// a negative level is refused, and so is a battle both won and timed out. The line without a
// timeout field is refused as well, although the rest of it is complete.
TEST(BalanceLab, OtherLinesAreNoResult) {
    for (const char* line :
         {"", "autoplay: battle 1: level 3, won",
          "lab-battle: level 3 seed 7 won 2 seconds 4 produced 5 lost 6",
          "lab-battle: level -1 seed 7 won 1 seconds 4 produced 5 lost 6",
          "lab-battle: level 3 seed 7 won 1 seconds 4 produced 5",
          "lab-battle: level 3 seed 7 won 1 seconds 4 produced 5 lost 6",
          "lab-battle: level 3 seed 7 won 1 seconds 4 produced 5 lost 6 timeout 1",
          "lab-battle: level 3 seed 7 won 0 seconds 4 produced 5 lost 6 timeout 2",
          "lab-battle: level 3 seed 7 won 1 seconds 4 produced 5 lost 6 timeout 0 "
          "more"})
        EXPECT_FALSE(LabBattleResult::Parse(line)) << line;
}

TEST(BalanceLab, SumsEachLevelAndFlagsThoseOutsideTheBand) {
    BalanceLabSettings settings;
    settings.bandLowPercent = 55;
    settings.bandHighPercent = 95;
    // The two levels are mixed and level 2 comes first, so the summary has to group the battles
    // and sort by level.
    const std::vector<LabBattleResult> results{
        {2, 1, true, 30, 10, 4}, {1, 1, true, 10, 8, 2}, {1, 2, false, 40, 4, 6},
        {2, 2, true, 50, 20, 8}, {1, 3, true, 20, 6, 1}, {2, 3, true, 20, 6, 0},
    };
    const std::vector<LevelSummary> levels = LevelSummary::Of(results, {}, settings);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[0].battles, 3);
    EXPECT_EQ(levels[0].wins, 2);
    // The median of 10, 40 and 20 s is 20, where the mean would be 23.3. Produced and lost are
    // means: (8 + 4 + 6) / 3 = 6 and (2 + 6 + 1) / 3 = 3.
    EXPECT_DOUBLE_EQ(levels[0].medianSeconds, 20);
    EXPECT_DOUBLE_EQ(levels[0].produced, 6);
    EXPECT_DOUBLE_EQ(levels[0].lost, 3);
    EXPECT_DOUBLE_EQ(levels[1].medianSeconds, 30);
    EXPECT_FALSE(levels[0].outsideBand);  // 2 of 3 won: 66.7 %
    EXPECT_TRUE(levels[1].outsideBand);   // 3 of 3 won: above 95 %
}

// A draw at the cap is a battle not won; a battle without a result is counted apart, out of the
// rate, and a level where every battle failed still shows.
TEST(BalanceLab, CountsDrawsAsNotWonAndFailuresApart) {
    const BalanceLabSettings settings;
    const std::vector<LabBattleResult> results{
        {1, 1, true, 30, 10, 4}, {1, 2, false, 240, 4, 6, true}, {1, 3, false, 20, 6, 1}};
    const std::vector<LabBattleFailure> failures{{1, 4, "crashed"}, {2, 1, "stuck"}};
    const std::vector<LevelSummary> levels = LevelSummary::Of(results, failures, settings);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].battles, 3);
    EXPECT_EQ(levels[0].wins, 1);
    EXPECT_EQ(levels[0].timeouts, 1);
    EXPECT_EQ(levels[0].failed, 1);
    // The draw stays in the divisor and the crashed battle does not: one win in three battles, not
    // in two or four.
    EXPECT_DOUBLE_EQ(levels[0].winRate, 1.0 / 3);
    // Level 2 appears in the failures alone, so levels must be gathered from both lists.
    EXPECT_EQ(levels[1].level, 2);
    EXPECT_EQ(levels[1].battles, 0);
    EXPECT_EQ(levels[1].failed, 1);
}

struct BandCase {
    double winRate;
    bool inside;
};

class Band : public testing::TestWithParam<BandCase> {};

// The band is set in percent and the rate is a fraction, so 0.5 is compared with 50. A rate equal
// to either end is inside.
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

// The entry adds one upgrade every 4 levels up to 3: level 3 gives 3 / 4 = 0, level 11 gives 2,
// and level 40 would give 10 but stops at 3.
TEST(BalanceLab, UpgradesGrowWithTheLevelUpToTheHighest) {
    BalanceLabSettings settings;
    settings.upgrades = {{"Production_Upgrade", 4, 3}};
    const auto owned = [&](int level) {
        // Both the index and the variant access throw on a mismatch, so an upgrade owned zero
        // times must still be listed, with an int value.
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
// A stand-in worker that answers as the game's does, except that at level 2 it dies: the pool
// names that battle with the signal, starts another worker and plays every other job.
TEST(BalanceLabPool, NamesTheBattleOfAWorkerThatDiedAndPlaysTheRest) {
    const GameProcess folder;
    // The script reads one "level seed" pair per line and answers each with one line, until its
    // input ends. At level 2 it kills its own shell before answering, so the pool gets no line for
    // that job.
    const std::filesystem::path worker = folder.WriteFile(
        "worker.sh",
        "#!/bin/sh\n"
        "while read level seed; do\n"
        "  [ \"$level\" = 2 ] && kill -9 $$\n"
        "  [ \"$level\" = 3 ] && { echo \"lab-failed: level $level seed $seed: stuck\"; "
        "continue; }\n"
        "  echo \"lab-battle: level $level seed $seed won 1 seconds 1 produced 1 lost 0 timeout "
        "0\"\n"
        "done\n");
    // A newly written file is normally not executable, and the pool could not start it without
    // this.
    std::filesystem::permissions(worker, std::filesystem::perms::owner_all);
    const std::vector<LabWorkerPool::Job> jobs{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {1, 4}};
    std::vector<LabBattleFailure> failures;
    const std::vector<LabBattleResult> results =
        LabWorkerPool(worker, {}, 2).RunAll(jobs, failures);
    // Of the six jobs the four at level 1 succeed. Level 2 fails by signal and level 3 by its own
    // failure line, after which that worker carries on.
    EXPECT_EQ(results.size(), 4u);
    ASSERT_EQ(failures.size(), 2u);
    // The jobs may finish in a different order from run to run, so the failures are sorted before
    // they are checked by position.
    std::sort(failures.begin(), failures.end(),
              [](const auto& a, const auto& b) { return a.level < b.level; });
    EXPECT_EQ(failures[0].level, 2);
    EXPECT_NE(failures[0].reason.find("killed by signal 9"), std::string::npos)
        << failures[0].reason;
    EXPECT_EQ(failures[1].level, 3);
    EXPECT_EQ(failures[1].reason, "stuck");
}

// A battle gives the same line in a worker that played other battles before it as in a process
// of its own: the game's global instances do not carry one battle into the next.
TEST(BalanceLabRun, AWorkerPlaysEachBattleAsAProcessOfItsOwnDoes) {
    const GameProcess game;
    const std::vector<std::string> quiet{"--headless", "--log-level", "error"};
    std::vector<std::string> alone{"--lab-battle", "20", "--seed", "1"};
    alone.insert(alone.end(), quiet.begin(), quiet.end());
    const GameRun fresh = game.Run(alone);
    std::vector<std::string> serving{"--lab-worker"};
    serving.insert(serving.end(), quiet.begin(), quiet.end());
    // The battle to compare, level 20 with seed 1, comes last, after another level and after the
    // same level with another seed. State left over from either would change its line.
    const GameRun worker = game.Run(serving, game.WriteFile("jobs.txt", "3 74\n20 2\n20 1\n"));
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    ASSERT_EQ(worker.status, 0) << worker.output;
    std::istringstream lines(worker.output);
    std::string line, last;
    int played = 0;
    // Other output is skipped, and the last result line is kept for the comparison.
    while (std::getline(lines, line))
        if (LabBattleResult::Parse(line)) {
            last = line;
            ++played;
        }
    EXPECT_EQ(played, 3) << worker.output;
    // getline drops the line end, so it is added back. The single battle must print this one line
    // and nothing else.
    EXPECT_EQ(last + "\n", fresh.output);
}

// A battle still undecided at the designer's cap is stopped and reported as a draw.
TEST(BalanceLabRun, ABattlePastTheCapIsADraw) {
    const GameProcess game;
    // The cap is read from the game's data, so the test lowers it in a copy of the assets and
    // leaves the shared ones as they are.
    const std::filesystem::path assets = game.File("assets");
    std::filesystem::copy(BuildInfo::DefaultAssetsDir(), assets,
                          std::filesystem::copy_options::recursive);
    nlohmann::json lab = nlohmann::json::parse(std::ifstream(assets / "Resources/Data/lab.json"));
    lab["BattleSecondsCap"] = 2;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game starts and reads it.
    std::ofstream(assets / "Resources/Data/lab.json") << lab.dump();
    const GameRun run = game.Run({"--lab-battle", "3", "--seed", "1", "--headless", "--log-level",
                                  "error", "--assets", assets.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    // Parse refuses text after the last field, so just the first line is handed over, without its
    // line end.
    const auto result = LabBattleResult::Parse(run.output.substr(0, run.output.find('\n')));
    ASSERT_TRUE(result) << run.output;
    EXPECT_TRUE(result->timedOut);
    EXPECT_FALSE(result->won);
    // The battle may end slightly off the cap, hence the tolerance.
    EXPECT_NEAR(result->seconds, 2, 0.05);
}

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
    // rfind with position 0 can match at the start alone, so this is a prefix test. The columns
    // after the win rate are left open, and the row must begin with level 3 and one battle.
    EXPECT_EQ(header.rfind("level,battles,wins,win_rate,", 0), 0u) << header;
    EXPECT_EQ(row.rfind("3,1,", 0), 0u) << row;
    std::ifstream png(out / "balance.png", std::ios::binary);
    // The string starts as four zero bytes, so a chart that is missing or too short fails the
    // comparison. The stream is binary because the first byte of a PNG, 0x89, is not text.
    std::string signature(4, '\0');
    png.read(signature.data(), 4);
    EXPECT_EQ(signature, "\x89PNG");
}
}  // namespace
