/*
 * Runs a window whose yes is paid with money or with a rewarded ad. Both payments meet in
 * YesAction, which a derived event overrides with its effect, while OnNo merely closes the window.
 */
#include "events/MoneyCostEvent.h"

#include <memory>

#include "ads/AdRequest.h"
#include "ads/AdsWork.h"
#include "economy/Money.h"
#include "events/PopUpsManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

bool MoneyCostEvent::TryOpen() {
    GetObject().SetActive(true);
    if (_adButton && _moneyButton) {
        if (Button* pay = _moneyButton->GetComponent<Button>()) pay->interactable = YesCondition();
        // A price of 150 is shown as "-150"; a price of zero leaves the label's text untouched.
        if (_cost > 0 && _unlockByMoneyCostText)
            _unlockByMoneyCostText->SetText("-" + std::to_string(_cost));
        _adButton->SetActive(true);
    }
    return true;
}

void MoneyCostEvent::OnNo() {
    PopUpsManager::ClosePopUp();
}

void MoneyCostEvent::OnYes() {
    // The money is checked again at the press, as it may have changed since the window opened and
    // set the button.
    if (!YesCondition()) return;
    Money::SetMoneyCount(Money::MoneyCount() - _cost);
    PopUpsManager::ClosePopUp();
    YesAction();
}

// An ad closed without its reward leaves the window open.
void MoneyCostEvent::OnYesAD() {
    if (!AdsWork::Manager) return;
    auto request = std::make_shared<AdRequest>(PlacementName());
    // The ad can outlast the event, so the callback keeps a Ref and does nothing once the event is
    // gone.
    const Ref<MoneyCostEvent> self = this;
    request->OnReward += [self] {
        if (!self) return;
        PopUpsManager::ClosePopUp();
        self->YesAction();
    };
    AdsWork::Manager->CallReward(std::move(request));
}

bool MoneyCostEvent::YesCondition() {
    return Money::MoneyCount() >= _cost;
}
