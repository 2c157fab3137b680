// Interstitials of the publisher's kit. The kit keeps one loaded but shows it only as the stand-in
// for a missing rewarded ad, inside its own rewarded call (see HexafoldRewardedAd), so a request
// for an interstitial on its own is always refused.
#pragma once

#include <memory>
#include <string>

#include "ads/IAdInterstitial.h"
#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"

namespace DrovaneGames::DrovaneAds {

class HexafoldInterstitialAd final : public Component, public IAdInterstitial {
public:
    // Once the SDK is initialised: listens for the kit's interstitial unit to load.
    void Init(const std::string& interstitialUnitId);

    IAdAnalytic* Analytic() const override { return _analytic.Get(); }
    void SetAnalytic(IAdAnalytic* analytic) override { _analytic = analytic; }
    AdCallback& OnAdLoad() override { return _onAdLoad; }
    bool IsLoadAd() const override;
    bool TryCallInterstitial(std::shared_ptr<AdRequest>) override { return false; }

private:
    Ref<IAdAnalytic> _analytic;
    AdCallback _onAdLoad;
    SdkSubscriptions _subscriptions;
};

}  // namespace DrovaneGames::DrovaneAds
