/*
 * Shows an upgrade as payable with money, payable with an ad or not to be had, and performs the
 * purchase. UpdateInfo chooses the look from the money count, the upgrade's condition and the ad
 * switch. The ad look also subscribes to the mediation's events, so the button follows ads loading
 * and showing until a money or max look drops those subscriptions. Both ways of buying end with a
 * refresh.
 */
#include "economy/UpgradeDisplayer.h"

#include <string>

#include "ads/AdsWork.h"
#include "economy/AbstractUpgrade.h"
#include "economy/Money.h"
#include "economy/RewardedAd.h"
#include "platform/core/Engine.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using DrovaneGames::DrovaneAds::AdsWork;

namespace {
// Ads of other formats neither block the button nor trigger a new check of it.
bool FullScreenAd(const AdInfo& info) {
    return info.format == AdFormat::Rewarded || info.format == AdFormat::Interstitial;
}
}  // namespace

void UpgradeDisplayer::Start() {
    _onMoney = Money::OnMoneyChange.AddListener([self = Ref<UpgradeDisplayer>(this)](int) {
        if (self) self->UpdateInfo();
    });
}

void UpgradeDisplayer::OnDestroy() {
    Money::OnMoneyChange.RemoveListener(_onMoney);
}

// An upgrade that cannot be had now (a province at level 5, no skin left to draw) takes no
// money, however the call comes.
void UpgradeDisplayer::TryBuyUpgrade() {
    if (!_currentUpgrade || !_currentUpgrade->IsActive() || !_currentUpgrade->Condition()) return;
    if (Money::MoneyCount() >= _currentUpgrade->Cost()) {
        _currentUpgrade->Buy(false);
        _currentUpgrade->OnUpgrade();
        // The refresh comes after OnUpgrade, so the look already reflects whatever the upgrade's
        // effect changed. BoughtByAd keeps the same order.
        UpdateInfo();
        return;
    }
    if (!_useAd) return;
    const Ref<UpgradeDisplayer> self = this;
    RewardedAd::Request(_currentUpgrade->AdPlacement(), {.onReward = [self] {
                            if (self) self->BoughtByAd();
                        }});
}

void UpgradeDisplayer::BoughtByAd() {
    // Time passes between the request and the reward, so the upgrade is tested again before it is
    // used.
    if (!_currentUpgrade) return;
    _isAdUsed = true;
    _currentUpgrade->Buy(true);
    _currentUpgrade->OnUpgrade();
    UpdateInfo();
}

// With a price of 340 and 200 in hand, the ad look appears if ads are allowed and the condition
// holds; with ads off the same case falls through to the max look. An inactive upgrade leaves the
// button as it was.
void UpgradeDisplayer::UpdateInfo() {
    if (!_currentUpgrade || !_currentUpgrade->IsActive()) return;
    const bool condition = _currentUpgrade->Condition();
    if (Money::MoneyCount() >= _currentUpgrade->Cost() && condition)
        MoneyLook();
    else if (_useAd && condition)
        AdLook();
    else
        MaxLook();
}

void UpgradeDisplayer::MoneyLook() {
    // Without this, an ad that finishes loading later would run AdCheck and overwrite the money
    // look's button colour and state.
    _adListeners.Clear();
    if (_valueText) _valueText->SetText(_currentUpgrade->UpgradeText());
    if (_currencyImage) {
        _currencyImage->color = Color::White();
        _currencyImage->sprite = _moneyIcon;
    }
    if (_costText) _costText->SetText(std::to_string(_currentUpgrade->Cost()));
    if (_buttonImage) _buttonImage->color = _buyColor;
    if (_upgradeButton) _upgradeButton->interactable = _currentUpgrade->Condition();
}

void UpgradeDisplayer::AdLook() {
    if (_valueText) _valueText->SetText(_currentUpgrade->UpgradeText());
    if (_currencyImage) {
        _currencyImage->color = Color::White();
        _currencyImage->sprite = _adsIcon;
    }
    if (_costText) _costText->SetText(c_adCostText);
    AdCheck();
    ListenToAds();
}

// MoneyLook runs first to write the value text and drop the ad subscriptions; the lines after it
// override its button, icon and price, so they must stay below it.
void UpgradeDisplayer::MaxLook() {
    MoneyLook();
    if (_upgradeButton) _upgradeButton->interactable = false;
    if (_buttonImage) _buttonImage->color = Color::White();
    if (_currencyImage) _currencyImage->color = Color::Clear();
    if (_costText) _costText->SetText(c_maxCostText);
}

void UpgradeDisplayer::AdCheck() {
    const IDevice* device = GetEngine().GetServices().device.get();
    // A missing device service counts as being online, while a missing ad manager counts as having
    // no ad ready.
    const bool ready = (!device || device->IsReachable()) && _currentUpgrade &&
                       _currentUpgrade->Condition() && AdsWork::Manager &&
                       AdsWork::Manager->IsRewardLoaded();
    if (_upgradeButton) _upgradeButton->interactable = ready;
    if (_buttonImage) _buttonImage->color = ready ? _adsColor : Color::White();
}

// While an ad covers the screen the button takes no press; one that finishes loading while
// none is ready makes the button pressable again.
void UpgradeDisplayer::ListenToAds() {
    // Refreshes can call this many times in a row, so the earlier subscriptions are dropped before
    // new ones are made.
    _adListeners.Clear();
    IAdMediation& ads = *GetEngine().GetServices().ads;
    _adListeners.Listen(ads.OnAdDisplayed, [this](const AdInfo& info) {
        if (FullScreenAd(info) && _upgradeButton) _upgradeButton->interactable = false;
    });
    // With a rewarded ad already loaded, AdCheck has just enabled the button, so there is no load
    // to wait for.
    if (AdsWork::Manager && AdsWork::Manager->IsRewardLoaded()) return;
    _adListeners.Listen(ads.OnAdLoaded, [this](const AdInfo& info) {
        if (FullScreenAd(info)) AdCheck();
    });
}
