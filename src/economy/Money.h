// The player's coins, kept in the preference store ("Money", 100 on a fresh install). Every
// change is logged and announced; callers check that the player can pay.
#pragma once

#include <cstdint>

#include "platform/core/Event.h"

class Money {
public:
    static constexpr const char* c_moneyKey = "Money";
    static constexpr int c_startMoney = 100;

    // Fired with the new amount after every write.
    static inline Event<int> OnMoneyChange;

    static int MoneyCount();
    // Any amount is taken as it is; the caller decides whether the player could pay.
    static void SetMoneyCount(int amount);
    // Pays (or, negative, takes) an amount. A sum past what the store's int holds stops at its
    // limit instead of wrapping round to the other sign.
    static void Add(int64_t amount);
};
