/*
 * Reads and writes the stored coin count. Add goes through SetMoneyCount, so both ways of changing
 * it store, log and announce alike.
 */
#include "economy/Money.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

int Money::MoneyCount() {
    return Engine::Current().Prefs().GetInt(c_moneyKey, c_startMoney);
}

void Money::SetMoneyCount(int amount) {
    const int64_t before = MoneyCount();
    Engine::Current().Prefs().SetInt(c_moneyKey, amount);
    // The difference is taken in 64 bits, as subtracting two ints of opposite sign could overflow.
    Log::Info("Change money " + std::to_string(int64_t(amount) - before));
    // Invoked after the write, so a listener calling MoneyCount reads the new amount.
    OnMoneyChange.Invoke(amount);
}

void Money::Add(int64_t amount) {
    constexpr int64_t low = std::numeric_limits<int>::min();
    constexpr int64_t high = std::numeric_limits<int>::max();
    // Clamping the change first keeps the sum itself inside 64 bits.
    const int64_t sum = int64_t(MoneyCount()) + std::clamp(amount, low - high, high - low);
    SetMoneyCount(int(std::clamp(sum, low, high)));
}
