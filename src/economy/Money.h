// The player's coins, kept in the preference store ("Money", 100 on a fresh install). Every
// change is logged and announced; callers check that the player can pay.
#pragma once

#include "platform/core/Event.h"

class Money {
public:
    static constexpr const char* c_moneyKey = "Money";
    static constexpr int c_startMoney = 100;

    // Fired with the new amount after every write.
    static inline Event<int> OnMoneyChange;

    static int MoneyCount();
    static void SetMoneyCount(int amount);
};
