/*
 * Passes both multipliers straight to and from the save store, with no copy held here, so each
 * read asks the store again. A multiplier that was not saved reads as 1, which leaves a product
 * unchanged.
 */
#include "economy/BalanceSetting.h"

#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"

namespace {
constexpr const char* c_incomeKey = "INCOME_MULTIPLIER";
constexpr const char* c_powerKey = "POWER_MULTIPLIER";
}  // namespace

float BalanceSetting::IncomeMultiplier() {
    return Engine::Current().Saves().LoadFloat(c_incomeKey, 1);
}

void BalanceSetting::SetIncomeMultiplier(float value) {
    Engine::Current().Saves().SaveFloat(c_incomeKey, value);
}

float BalanceSetting::PowerMultiplier() {
    return Engine::Current().Saves().LoadFloat(c_powerKey, 1);
}

void BalanceSetting::SetPowerMultiplier(float value) {
    Engine::Current().Saves().SaveFloat(c_powerKey, value);
}
