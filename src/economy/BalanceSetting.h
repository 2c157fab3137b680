// Global balance values: the enemy production rate of the running battle, and the stored income
// and power multipliers that the money-crisis and virus events halve.
#pragma once

class BalanceSetting {
public:
    // Units per second of every non-player node in the current battle.
    static inline float EnemyProductionBalanc = 1;

    static float IncomeMultiplier();  // "INCOME_MULTIPLIER", default 1
    static void SetIncomeMultiplier(float value);
    static float PowerMultiplier();  // "POWER_MULTIPLIER", default 1
    static void SetPowerMultiplier(float value);
};
