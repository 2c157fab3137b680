// What the balance lab says of one level: the share of battles the bot won with its 95 % Wilson
// interval, the median battle length, the bot's units gained and lost per battle, the battles
// stopped undecided at the time cap (counted, as draws, among those not won) and those that gave
// no result at all (left out of the rate), and whether the win rate leaves the designer's band.
#pragma once

#include <vector>

#include "app/BalanceLabSettings.h"
#include "app/LabBattleFailure.h"
#include "app/LabBattleResult.h"

struct LevelSummary {
    int level = 0;
    int battles = 0, wins = 0;
    int timeouts = 0, failed = 0;
    double winRate = 0;
    double low = 0, high = 0;  // the 95 % Wilson interval of the win rate
    double medianSeconds = 0;
    double produced = 0, lost = 0;  // means per battle
    bool outsideBand = false;

    // The Wilson score interval of `wins` in `battles` at 95 % (z = 1.96); [0, 1] without battles.
    static void WilsonInterval(int wins, int battles, double& low, double& high);
    // One summary per level that has results or failures, in level order.
    static std::vector<LevelSummary> Of(const std::vector<LabBattleResult>& results,
                                        const std::vector<LabBattleFailure>& failures,
                                        const BalanceLabSettings& settings);
};
