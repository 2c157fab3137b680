/*
 * Writes the current income on its label, doing nothing when either link is unset.
 */
#include "economy/IncomeMoneyShower.h"

#include "economy/IncomeUpgrade.h"
#include "economy/MoneyText.h"
#include "platform/ui/Text.h"

void IncomeMoneyShower::Show() {
    if (_incomeUpgrade && _incomeMoneyText)
        _incomeMoneyText->SetText(MoneyText::Plus(_incomeUpgrade->Value()));
}
