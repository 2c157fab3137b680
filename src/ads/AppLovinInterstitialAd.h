// The direct adapter's interstitials.
#pragma once

#include "ads/AppLovinFullscreenAd.h"
#include "ads/IAdInterstitial.h"

namespace DrovaneGames::DrovaneAds {

// Passes requests straight to the shared show logic; when one stands in for a rewarded ad, AdsWork
// has already put the reward into its close callback.
class AppLovinInterstitialAd final : public AppLovinFullscreenAd<IAdInterstitial> {
public:
    AppLovinInterstitialAd() : AppLovinFullscreenAd(AdFormat::Interstitial, AdType::interstitial) {}
    bool TryCallInterstitial(std::shared_ptr<AdRequest> request) override {
        return TryShow(request);
    }
};

}  // namespace DrovaneGames::DrovaneAds
