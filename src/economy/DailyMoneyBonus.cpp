/*
 * Adds the reward at start once 24 hours are counted.
 */
#include "economy/DailyMoneyBonus.h"

#include "economy/GameTimer.h"
#include "economy/Money.h"

void DailyMoneyBonus::Start() {
    if (GameTimer::GetHoursScinceLastTime(c_bonusName) >= c_minHours) Money::Add(c_reward);
}
