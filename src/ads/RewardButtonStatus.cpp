/*
 * Sets the button's interactable flag from the ad manager's state. Start hooks the SDK's load and
 * failure events, and each of them, like the delayed first check, recomputes the flag from scratch
 * in Refresh.
 */
#include "ads/RewardButtonStatus.h"

#include "ads/AdsWork.h"
#include "platform/core/Engine.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

namespace DrovaneGames::DrovaneAds {

void RewardButtonStatus::Start() {
    StartRoutine(CheckAfterFirstStep());
    _subscriptions.Listen(GetEngine().GetServices().ads->OnAdLoaded, [this](const AdInfo& info) {
        // Loads of other formats, such as banners, do not touch the button.
        if (info.format == AdFormat::Rewarded || info.format == AdFormat::Interstitial) Refresh();
    });
    // A lost ad darkens the button at once.
    _subscriptions.Listen(GetEngine().GetServices().ads->OnAdLoadFailed,
                          [this](const AdError&) { Refresh(); });
}

Routine RewardButtonStatus::CheckAfterFirstStep() {
    co_await Wait::FixedStep();
    Refresh();
}

void RewardButtonStatus::Refresh() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    // With no ad manager yet the button is off, unless the override is set.
    button->interactable =
        ForceSkipADCheck || (AdsWork::Manager && AdsWork::Manager->IsRewardLoaded());
}

}  // namespace DrovaneGames::DrovaneAds
