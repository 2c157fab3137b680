#include "economy/Money.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

int Money::MoneyCount() {
    return Engine::Current().Prefs().GetInt(c_moneyKey, c_startMoney);
}

void Money::SetMoneyCount(int amount) {
    const int before = MoneyCount();
    Engine::Current().Prefs().SetInt(c_moneyKey, amount);
    Log::Info("Change money " + std::to_string(int64_t(amount) - before));
    OnMoneyChange.Invoke(amount);
}
