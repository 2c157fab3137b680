/*
 * Plays a batch of battles at each level in worker processes and reports how the levels came out.
 * Run loads the settings, lays out the level and seed pairs as jobs and hands them to the worker
 * pool, which gives back results and failures separately. Both go into one list of level
 * summaries, from which the printed tables, the CSV and the chart are made. Battles that failed do
 * not stop the report, but they turn the exit status to 1.
 */
#include "app/BalanceLab.h"

#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/BalanceChart.h"
#include "app/BalanceLabReport.h"
#include "app/BalanceLabSettings.h"
#include "app/GameSession.h"
#include "app/LabWorkerPool.h"
#include "app/LevelSummary.h"

namespace {
constexpr int c_ok = 0, c_failed = 1;
constexpr int c_levelsPerBand = 10;
// On Linux this link names the file of the running program, so the workers come from the same
// build as the lab.
constexpr const char* c_self = "/proc/self/exe";

// Lists the battles level by level: levels 0-1 with two battles each and seed 7 give (0, 7), (0,
// 8), (1, 7), (1, 8).
std::vector<LabWorkerPool::Job> Jobs(const LaunchOptions& options, int battles) {
    const auto [first, last] = options.levels.value_or(
        std::pair{BalanceLab::c_defaultFirstLevel, BalanceLab::c_defaultLastLevel});
    // The same seeds at every level: two levels differ by their rows and upgrades, not by luck.
    std::vector<LabWorkerPool::Job> jobs;
    for (int level = first; level <= last; ++level)
        for (int i = 0; i < battles; ++i) jobs.push_back({level, options.seed + uint32_t(i)});
    return jobs;
}

// What every worker is started with besides its level and seed.
std::vector<std::string> SharedArgs(const LaunchOptions& options) {
    // The assets folder is passed on only when one was given, because an empty path would be
    // refused by the worker's command line.
    std::vector<std::string> args{"--headless", "--log-level", "error"};
    if (!options.assetsDir.empty()) args.insert(args.end(), {"--assets", options.assetsDir});
    return args;
}

void PrintBands(const std::vector<LevelSummary>& levels) {
    if (levels.empty()) return;
    // Integer division starts at the ten that holds the first level: levels 5 to 23 give the bands
    // 0-9, 10-19 and 20-29. A band without battles comes back as an empty line and is skipped.
    for (int from = levels.front().level / c_levelsPerBand * c_levelsPerBand;
         from <= levels.back().level; from += c_levelsPerBand) {
        const std::string line =
            BalanceLabReport::BandLine(levels, from, from + c_levelsPerBand - 1);
        if (!line.empty()) std::cout << "balance lab: " << line << "\n";
    }
}

void PrintFlags(const std::vector<LevelSummary>& levels, const BalanceLabSettings& settings) {
    std::ostringstream line;
    line << "balance lab: ";
    std::vector<int> flagged;
    for (const LevelSummary& level : levels)
        if (level.outsideBand) flagged.push_back(level.level);
    if (flagged.empty())
        line << "every level within the band";
    else {
        line << "outside the band " << settings.bandLowPercent << "-" << settings.bandHighPercent
             << " %: levels";
        for (int level : flagged) line << " " << level;
    }
    std::cout << line.str() << "\n";
}

bool WriteFiles(const LaunchOptions& options, const std::vector<LevelSummary>& levels,
                const BalanceLabSettings& settings, int battles) {
    const std::filesystem::path out = options.out.empty() ? "." : options.out;
    std::error_code made;
    // The error is not looked at here: when the folder could not be made, the CSV write fails next
    // and supplies the message.
    std::filesystem::create_directories(out, made);
    std::string error;
    bool ok = BalanceLabReport::WriteCsv(out / "balance.csv", levels, error);
    // The chart is tried only after the CSV succeeded, so `error` holds the message of the first
    // step that failed. A chart that fails leaves the CSV in place.
    if (ok) ok = BalanceChart(levels, settings, battles).Save(options, out / "balance.png", error);
    if (!ok) std::cerr << "borderfall: " << error << "\n";
    if (ok)
        std::cout << "balance lab: wrote " << (out / "balance.csv").string() << " and "
                  << (out / "balance.png").string() << "\n";
    return ok;
}
}  // namespace

namespace BalanceLab {

int Run(const LaunchOptions& options) {
    // Comes before the settings are loaded, because they are read from the assets chosen here.
    GameSession::UseAssets(options);
    const BalanceLabSettings settings = BalanceLabSettings::Load();
    const int battles = options.battles.value_or(c_defaultBattles);
    // hardware_concurrency() may return 0 when the number is unknown; the floor of 1 leaves one
    // worker and keeps the rate printed at the end from dividing by zero.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<LabWorkerPool::Job> jobs = Jobs(options, battles);
    std::cout << "balance lab: " << jobs.size() << " battles on " << cores << " worker processes"
              << std::endl;
    const auto start = std::chrono::steady_clock::now();
    std::vector<LabBattleFailure> failures;
    // The link is resolved here because /proc/self stands for whichever process reads it.
    const std::vector<LabBattleResult> results =
        LabWorkerPool(std::filesystem::read_symlink(c_self), SharedArgs(options), cores)
            .RunAll(jobs, failures);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const std::vector<LevelSummary> levels = LevelSummary::Of(results, failures, settings);
    BalanceLabReport::PrintTable(std::cout, levels, settings);
    PrintBands(levels);
    PrintFlags(levels, settings);
    // Battles that ran into the time cap are results, not failures: they are listed here but leave
    // the exit status alone.
    for (const LabBattleResult& result : results)
        if (result.timedOut)
            std::cout << "balance lab: undecided after " << std::fixed << std::setprecision(0)
                      << settings.battleSecondsCap << std::defaultfloat << " s at level "
                      << result.level << " seed " << result.seed << ", counted as not won\n";
    for (const LabBattleFailure& failure : failures)
        std::cout << "balance lab: no result at level " << failure.level << " seed " << failure.seed
                  << ": " << failure.reason << "\n";
    // The rate covers battles with a result only: 4000 of them in 100 s on 8 cores print as 5.00.
    std::cout << "balance lab: " << results.size() << " battles in " << std::fixed
              << std::setprecision(1) << wall.count() << " s, " << std::setprecision(2)
              << double(results.size()) / wall.count() / cores << " battles per second per core"
              << std::defaultfloat << std::endl;
    const bool written = WriteFiles(options, levels, settings, battles);
    // Levels outside the band do not count as a failed run; only missing results or unwritten
    // files do.
    return written && failures.empty() ? c_ok : c_failed;
}

}  // namespace BalanceLab
