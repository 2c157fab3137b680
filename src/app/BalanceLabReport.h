// The balance lab's table: printed for the designer, one row per level, and written as CSV.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/BalanceLabSettings.h"
#include "app/LevelSummary.h"

namespace BalanceLabReport {
void PrintTable(std::ostream& out, const std::vector<LevelSummary>& levels,
                const BalanceLabSettings& settings);
// The same rows, one line each; false with `error` set when the file cannot be written.
bool WriteCsv(const std::filesystem::path& file, const std::vector<LevelSummary>& levels,
              std::string& error);
// The win rate over the levels from `first` to `last` that were played, as "wins/battles".
std::string BandLine(const std::vector<LevelSummary>& levels, int first, int last);
}  // namespace BalanceLabReport
