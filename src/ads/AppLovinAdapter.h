// The direct adapter over the ad SDK: adds its rewarded, interstitial and banner components and
// its analytics reporter, starts the SDK with its key, and loads the units once it is
// initialised. F2 opens the SDK's mediation debugger.
#pragma once

#include "ads/AdsSettings.h"
#include "ads/IAdAdapter.h"
#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"

class IAdMediation;

namespace DrovaneGames::DrovaneAds {

class AppLovinBanner;
class AppLovinInterstitialAd;
class AppLovinRewardAd;

class AppLovinAdapter final : public Component, public IAdAdapter {
public:
    // Set in the scene: the SDK key and the unit ids.
    void Configure(const AdsSettings& settings) { _settings = settings; }

    void Init() override;
    void CallDebug() override;
    bool IsInterstitialLoaded() const override;
    bool IsRewardedLoaded() const override;

private:
    void Update() override;
    IAdMediation& Sdk() const;
    void SdkInitialized();

    AdsSettings _settings;
    Ref<AppLovinRewardAd> _rewarded;
    Ref<AppLovinInterstitialAd> _interstitial;
    Ref<AppLovinBanner> _banner;
    SdkSubscriptions _initialized;
};

}  // namespace DrovaneGames::DrovaneAds
