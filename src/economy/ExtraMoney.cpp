/*
 * Computes the offer from the income, writes it on the window and pays it from a rewarded ad's
 * callback. The window closes when the ad displays, while the money is added only on the reward.
 */
#include "economy/ExtraMoney.h"

#include <string>

#include "economy/IncomeUpgrade.h"
#include "economy/Money.h"
#include "economy/RewardedAd.h"
#include "events/PopUpsManager.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

int ExtraMoney::Amount() const {
    // An income of 40 offers 44; with no income linked the offer is 0.
    return _income ? Mathf::RoundToInt(double(_income->Value()) * double(c_incomeFactor)) : 0;
}

bool ExtraMoney::TryOpen() {
    ShowAmount();
    return true;
}

void ExtraMoney::OpenMeny() {
    PopUpsManager::ToQueue(*this);
    ShowAmount();
}

void ExtraMoney::ShowAmount() {
    if (_extraMoneyText) _extraMoneyText->SetText("+" + std::to_string(Amount()));
}

void ExtraMoney::GetMoreMoney() {
    const Ref<ExtraMoney> self = this;
    RewardedAd::Request(c_placement, {.onReward =
                                          [self] {
                                              // The amount is worked out again at reward time, so
                                              // it follows the income at that moment, not the
                                              // label.
                                              if (self) Money::Add(self->Amount());
                                          },
                                      .onDisplay =
                                          [self] {
                                              if (self) self->CloseIfShown();
                                          }});
}

void ExtraMoney::Close() {
    CloseIfShown();
}

void ExtraMoney::CloseIfShown() {
    // ClosePopUp names no window, so this check keeps it from being called while another one is
    // current.
    if (PopUpsManager::_intstance && PopUpsManager::_intstance->CurrentPopUp() == this)
        PopUpsManager::ClosePopUp();
}
