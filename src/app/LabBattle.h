// A balance-lab worker: one battle at a given level, played by the autoplay bot from a fresh
// game in a data folder of its own, with the level and the upgrades the designer data gives a
// player of that level. It prints the battle's result as one line and stops as the battle ends.
#pragma once

#include <optional>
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
// The worker's main: prints the result line and exits 0, or the error and exits 1.
int Run(const LaunchOptions& options);
}  // namespace LabBattle
