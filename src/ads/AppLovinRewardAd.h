// The direct adapter's rewarded ads: the reward comes from the SDK's reward event.
#pragma once

#include "ads/AppLovinFullscreenAd.h"
#include "ads/IAdRewarded.h"

namespace DrovaneGames::DrovaneAds {

class AppLovinRewardAd final : public AppLovinFullscreenAd<IAdRewarded> {
public:
    AppLovinRewardAd() : AppLovinFullscreenAd(AdFormat::Rewarded, AdType::rewarded) {}
    // Once the SDK is initialised: loads the unit and listens for its rewards too.
    void Init(const std::string& unitId);
    bool TryCallRewarded(std::shared_ptr<AdRequest> request) override { return TryShow(request); }
};

}  // namespace DrovaneGames::DrovaneAds
