/*
 * Halves the income multiplier when the player declines and sets it back to 1 on clean-up.
 */
#include "events/MoneyCrisisEvent.h"

#include "economy/BalanceSetting.h"
#include "events/PopUpsManager.h"

void MoneyCrisisEvent::OnNo() {
    PopUpsManager::ClosePopUp();
    BalanceSetting::SetIncomeMultiplier(c_crisisMultiplier);
}

void MoneyCrisisEvent::EventClean() {
    BalanceSetting::SetIncomeMultiplier(1);
}
