/*
 * Formats level summaries in three ways: an aligned table for reading, a CSV, and one line that
 * pools a range of levels. The functions keep no state, and the pooled win rate is the only figure
 * worked out from several rows. The table shows rates as percentages, while the CSV keeps them as
 * shares from 0 to 1.
 */
#include "app/BalanceLabReport.h"

#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace {
constexpr int c_fullPercent = 100;
}

namespace BalanceLabReport {

void PrintTable(std::ostream& out, const std::vector<LevelSummary>& levels,
                const BalanceLabSettings& settings) {
    out << "level  battles  won  win rate  95 % interval   median s  produced  lost  timeouts  "
           "failed"
           "  band "
        << settings.bandLowPercent << "-" << settings.bandHighPercent << " %\n";
    // setw holds for the next item only and is repeated per column, while `fixed` and the
    // precision of 1 last for the numbers that follow. The number format is reset after the loop;
    // the precision stays on the caller's stream.
    out << std::fixed;
    for (const LevelSummary& l : levels) {
        // A flagged level that is not under the low end is labelled as above the band.
        out << std::setw(5) << l.level << std::setw(9) << l.battles << std::setw(5) << l.wins
            << std::setw(9) << std::setprecision(1) << l.winRate * c_fullPercent << " %"
            << "  " << std::setw(5) << l.low * c_fullPercent << " - " << std::setw(5)
            << l.high * c_fullPercent << " %" << std::setw(9) << l.medianSeconds << std::setw(10)
            << l.produced << std::setw(6) << l.lost << std::setw(10) << l.timeouts << std::setw(8)
            << l.failed
            << (l.outsideBand
                    ? (l.winRate * c_fullPercent < settings.bandLowPercent ? "  below the band"
                                                                           : "  above the band")
                    : "")
            << "\n";
    }
    out << std::defaultfloat;
}

bool WriteCsv(const std::filesystem::path& file, const std::vector<LevelSummary>& levels,
              std::string& error) {
    std::ofstream out(file);
    out << "level,battles,wins,win_rate,win_rate_low95,win_rate_high95,median_seconds,"
           "mean_units_produced,mean_units_lost,outside_band,timeouts,failed\n";
    // The values must keep the order of the column names in the header line above.
    for (const LevelSummary& l : levels)
        out << l.level << "," << l.battles << "," << l.wins << "," << l.winRate << "," << l.low
            << "," << l.high << "," << l.medianSeconds << "," << l.produced << "," << l.lost << ","
            << (l.outsideBand ? 1 : 0) << "," << l.timeouts << "," << l.failed << "\n";
    // Closing flushes the rest of the data, and a failure to open, write or flush leaves the
    // stream failed, so the single test below covers them all.
    out.close();
    if (!out) {
        error = file.string() + ": the table could not be written";
        return false;
    }
    return true;
}

// Adds up wins and battles before dividing, so a level weighs by the battles it played: 9 of 10
// and 50 of 100 give 59 of 110, printed as 53.6 %.
std::string BandLine(const std::vector<LevelSummary>& levels, int first, int last) {
    int wins = 0, battles = 0;
    for (const LevelSummary& l : levels)
        if (l.level >= first && l.level <= last) {
            wins += l.wins;
            battles += l.battles;
        }
    // Avoids a division by zero; the empty text tells the caller that nothing was played in this
    // range.
    if (battles == 0) return "";
    std::ostringstream line;
    line << "levels " << first << "-" << last << ": won " << wins << " of " << battles << " ("
         << std::fixed << std::setprecision(1) << double(wins) * c_fullPercent / battles << " %)";
    return line.str();
}

}  // namespace BalanceLabReport
