/*
 * Keeps a skin's buy button in step with the player's money and carries out the purchase. Each
 * refresh goes through UpdateInfo, which picks a look, and the look replaces the button's click
 * listener, so a press raises the event that matches the last refresh. TryBuyUpgrade compares
 * money and price again by itself, then pays at once or, where ads are allowed, asks for a
 * rewarded ad whose reward ends in BoughtByAd.
 */
#include "economy/SkinBuyDisplayer.h"

#include <string>

#include "economy/AbstractUpgrade.h"
#include "economy/Money.h"
#include "economy/RewardedAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr double c_secondRefreshSeconds = 0.1;
}  // namespace

void SkinBuyDisplayer::Start() {
    UpdateInfo();
    _onMoney = Money::OnMoneyChange.AddListener([self = Ref<SkinBuyDisplayer>(this)](int) {
        if (self) self->UpdateInfo();
    });
    // One more refresh follows 0.1 seconds later, whether or not the money has changed by then.
    StartRoutine(RefreshAfterLayout());
}

void SkinBuyDisplayer::OnDestroy() {
    Money::OnMoneyChange.RemoveListener(_onMoney);
}

Routine SkinBuyDisplayer::RefreshAfterLayout() {
    co_await Wait::Seconds(c_secondRefreshSeconds);
    UpdateInfo();
}

void SkinBuyDisplayer::UpdateInfo() {
    if (!_currentUpgrade) return;
    // The condition is tested before the price, so an upgrade that cannot be had is refused
    // however much money there is, and its button is switched off as well.
    if (!_currentUpgrade->Condition()) {
        NoMoneyLook();
        if (_upgradeButton) _upgradeButton->interactable = false;
    } else if (Money::MoneyCount() < _currentUpgrade->Cost()) {
        NoMoneyLook();
    } else {
        BuyLook();
    }
}

void SkinBuyDisplayer::BuyLook() {
    if (_costText) _costText->SetText(std::to_string(_currentUpgrade->Cost()));
    if (_buttonImage) _buttonImage->color = _buyColor;
    if (_currencyImage) _currencyImage->sprite = _moneyIcon;
    if (!_upgradeButton) return;
    // The old listener goes first; otherwise the refresh at every money change would stack another
    // one and a single press would raise the event several times.
    _upgradeButton->onClick.RemoveAllListeners();
    _upgradeButton->onClick.AddListener([this] { OnBuyEvent.Invoke(); });
}

void SkinBuyDisplayer::NoMoneyLook() {
    if (_costText) _costText->SetText(std::to_string(_currentUpgrade->Cost()));
    if (_buttonImage) _buttonImage->color = _noColor;
    if (!_upgradeButton) return;
    _upgradeButton->onClick.RemoveAllListeners();
    _upgradeButton->onClick.AddListener([this] { OnNoMoneyEvent.Invoke(); });
}

// A skin upgrade with nothing left to unlock takes no money.
void SkinBuyDisplayer::TryBuyUpgrade() {
    if (!_currentUpgrade || !_currentUpgrade->Condition()) return;
    if (Money::MoneyCount() >= _currentUpgrade->Cost()) {
        _currentUpgrade->Buy(false);
        UpdateInfo();
        _currentUpgrade->OnUpgrade();
        return;
    }
    if (!_useAd) return;
    const Ref<SkinBuyDisplayer> self = this;
    // Only the reward is handled: an ad closed without it changes nothing here. The callback holds
    // a Ref because the component may be gone when the reward arrives.
    RewardedAd::Request(_currentUpgrade->AdPlacement(), {.onReward = [self] {
                            if (self) self->BoughtByAd();
                        }});
}

void SkinBuyDisplayer::BoughtByAd() {
    if (!_currentUpgrade) return;
    _isAdUsed = true;
    _currentUpgrade->Buy(true);
    UpdateInfo();
    _currentUpgrade->OnUpgrade();
}
