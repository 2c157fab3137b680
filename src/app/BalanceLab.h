// The designer's balance lab: --battles battles at each level of --levels between the battle AI
// and the autoplay bot's tactics, in worker processes on every core. It prints a table per level
// and the win rate per band of ten levels, writes balance.csv and balance.png into --out, flags
// the levels whose win rate leaves the designer's band and tells how fast the battles ran.
#pragma once

#include "app/LaunchOptions.h"

namespace BalanceLab {
inline constexpr int c_defaultBattles = 100;
inline constexpr int c_defaultFirstLevel = 0, c_defaultLastLevel = 40;

// 0 when every battle reported and the files were written, 1 otherwise.
int Run(const LaunchOptions& options);
}  // namespace BalanceLab
