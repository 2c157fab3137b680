// A balance-lab worker: battles at given levels, each played by the autoplay bot from a fresh
// game in a throw-away data folder, with the level and the upgrades the designer data gives a
// player of that level. A battle still undecided at the designer's time cap is stopped and
// reported as a draw. Each battle's result (or why it gave none) is printed as one line.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/BalanceLabSettings.h"
#include "app/LabBattleResult.h"
#include "app/LaunchOptions.h"

namespace LabBattle {
// The launch of the worker's game: the caller's assets and log level, headless, with the
// level and the upgrades written before the first scene.
LaunchOptions GameOptions(const LaunchOptions& lab, int level, const BalanceLabSettings& settings);
// Plays the battle; nothing (and `error` set) when the run ended before the battle did.
std::optional<LabBattleResult> Play(const LaunchOptions& options, int level, std::string& error);
// One battle's line: its result, or its failure with the reason.
std::string PlayedLine(const LaunchOptions& options, int level, uint32_t seed);
// --lab-battle: prints the battle's line and exits 0, or 1 when it gave no result.
int Run(const LaunchOptions& options);
// --lab-worker: plays the battles asked for on `jobs`, a line "LEVEL SEED" each, one after the
// other, and prints each one's line to `out` as soon as it is decided; ends with the input. The
// worker starts and reads the game's data once; each battle plays in a copy of it (a fork), so
// it gives the same line as in a process of its own.
int Serve(const LaunchOptions& options, std::istream& jobs, std::ostream& out);
}  // namespace LabBattle
