/*
 * Compares the money with the linked upgrade's price once at the start, then on each money change
 * until it is destroyed.
 */
#include "economy/MoneyCountCheck.h"

#include "economy/AbstractUpgrade.h"
#include "economy/Money.h"

void MoneyCountCheck::Start() {
    Check(Money::MoneyCount());
    _onMoney = Money::OnMoneyChange.AddListener([self = Ref<MoneyCountCheck>(this)](int money) {
        if (self) self->Check(money);
    });
}

void MoneyCountCheck::OnDestroy() {
    Money::OnMoneyChange.RemoveListener(_onMoney);
}

void MoneyCountCheck::Check(int money) {
    if (!_linkedUpgrade) return;
    // The price is asked anew each time, and money equal to it is enough.
    if (money >= _linkedUpgrade->Cost())
        _onFullMoney.Invoke();
    else
        _onNotFullMoney.Invoke();
}
