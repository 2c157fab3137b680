/*
 * Groups battle results and failures by level and boils each group down to one row of rates, means
 * and a median. Of does the grouping and Summarise the sums; failures add to their own count but
 * not to the rate, the means or the median.
 */
#include "app/LevelSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr double c_z95 = 1.959964;

// Takes a copy because sorting reorders it. An even count averages the middle two: 10, 20, 40 and
// 80 give 30.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

LevelSummary Summarise(int level, const std::vector<const LabBattleResult*>& battles, int failed,
                       const BalanceLabSettings& settings) {
    LevelSummary s;
    s.level = level;
    s.battles = int(battles.size());
    s.failed = failed;
    std::vector<double> seconds;
    for (const LabBattleResult* battle : battles) {
        s.wins += battle->won ? 1 : 0;
        s.timeouts += battle->timedOut ? 1 : 0;
        s.produced += battle->produced;
        s.lost += battle->lost;
        seconds.push_back(battle->seconds);
    }
    // Leaves before the divisions by zero; outsideBand stays false, so a level with failures alone
    // is not flagged.
    if (s.battles == 0) {
        LevelSummary::WilsonInterval(0, 0, s.low, s.high);
        return s;
    }
    s.winRate = double(s.wins) / s.battles;
    LevelSummary::WilsonInterval(s.wins, s.battles, s.low, s.high);
    s.medianSeconds = Median(std::move(seconds));
    s.produced /= s.battles;
    s.lost /= s.battles;
    s.outsideBand = !settings.InBand(s.winRate);
    return s;
}
}  // namespace

void LevelSummary::WilsonInterval(int wins, int battles, double& low, double& high) {
    if (battles <= 0) {
        low = 0;
        high = 1;
        return;
    }
    // The interval keeps its width even at the extremes: 10 wins of 10 give a centre of 0.861 and
    // a half of 0.139, so it runs from 0.722 to 1.
    const double n = battles, p = double(wins) / n, z2 = c_z95 * c_z95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = c_z95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    low = std::max(0.0, centre - half);
    high = std::min(1.0, centre + half);
}

std::vector<LevelSummary> LevelSummary::Of(const std::vector<LabBattleResult>& results,
                                           const std::vector<LabBattleFailure>& failures,
                                           const BalanceLabSettings& settings) {
    std::map<int, std::vector<const LabBattleResult*>> byLevel;
    std::map<int, int> failedByLevel;
    for (const LabBattleResult& result : results) byLevel[result.level].push_back(&result);
    for (const LabBattleFailure& failure : failures) {
        // The bare lookup creates an empty entry, so a level with failures but no results still
        // gets its row.
        byLevel[failure.level];
        ++failedByLevel[failure.level];
    }
    std::vector<LevelSummary> summaries;
    for (const auto& [level, battles] : byLevel)
        summaries.push_back(Summarise(level, battles, failedByLevel[level], settings));
    return summaries;
}
