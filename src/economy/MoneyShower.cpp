/*
 * Writes the stored money on a label at the start, then follows the change event, whose argument
 * is already the new amount, so no second read is needed.
 */
#include "economy/MoneyShower.h"

#include <string>

#include "economy/Money.h"
#include "platform/ui/Text.h"

void MoneyShower::Start() {
    Show(Money::MoneyCount());
    _onMoney = Money::OnMoneyChange.AddListener([self = Ref<MoneyShower>(this)](int money) {
        if (self) self->Show(money);
    });
}

void MoneyShower::OnDestroy() {
    Money::OnMoneyChange.RemoveListener(_onMoney);
}

void MoneyShower::Show(int money) {
    if (_moneyText) _moneyText->SetText(std::to_string(money));
}
