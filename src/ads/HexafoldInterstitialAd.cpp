/*
 * Passes on load events from the mediation service for one interstitial unit, while readiness is
 * asked of the publisher kit directly.
 */
#include "ads/HexafoldInterstitialAd.h"

#include "platform/core/Engine.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IPublisherKit.h"
#include "platform/services/Services.h"

namespace DrovaneGames::DrovaneAds {

void HexafoldInterstitialAd::Init(const std::string& interstitialUnitId) {
    // Keeps a second Init from announcing each load twice.
    _subscriptions.Clear();
    _subscriptions.Listen(
        GetEngine().GetServices().ads->OnAdLoaded, [this, interstitialUnitId](const AdInfo& info) {
            // The load event covers every format and unit, so others are filtered out.
            if (info.format == AdFormat::Interstitial && info.unitId == interstitialUnitId)
                _onAdLoad.Invoke();
        });
}

bool HexafoldInterstitialAd::IsLoadAd() const {
    return GetEngine().GetServices().publisher->IsInterstitialReady();
}

}  // namespace DrovaneGames::DrovaneAds
