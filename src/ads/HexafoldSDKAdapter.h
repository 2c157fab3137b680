// The adapter over the publisher's kit: adds the kit's rewarded, interstitial and banner
// components and its analytics sender, and once the ad SDK is initialised reports every paid
// impression to the analytics service that takes ad impressions.
#pragma once

#include "ads/AdsSettings.h"
#include "ads/IAdAdapter.h"
#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"

struct AdInfo;
struct Services;

namespace DrovaneGames::DrovaneAds {

class HexafoldBanner;
class HexafoldInterstitialAd;
class HexafoldRewardedAd;

class HexafoldSDKAdapter final : public Component, public IAdAdapter {
public:
    // Set in the scene: the unit ids, which the kit was given too.
    void Configure(const AdsSettings& settings) { _settings = settings; }

    void Init() override;
    void CallDebug() override;
    bool IsInterstitialLoaded() const override;
    bool IsRewardedLoaded() const override;

private:
    Services& GetServices() const;
    void SdkInitialized();
    void ReportImpression(const AdInfo& info);

    AdsSettings _settings;
    Ref<HexafoldRewardedAd> _rewarded;
    Ref<HexafoldInterstitialAd> _interstitial;
    Ref<HexafoldBanner> _banner;
    SdkSubscriptions _initialized;
    SdkSubscriptions _revenue;
};

}  // namespace DrovaneGames::DrovaneAds
