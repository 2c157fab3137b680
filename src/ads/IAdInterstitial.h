// Shows interstitial ads for requests and tells when the next one has loaded.
#pragma once

#include <memory>

#include "ads/AdCallback.h"
#include "ads/AdRequest.h"
#include "ads/IAdAnalytic.h"

namespace DrovaneGames::DrovaneAds {

class IAdInterstitial {
public:
    virtual ~IAdInterstitial() = default;
    virtual IAdAnalytic* Analytic() const = 0;
    virtual void SetAnalytic(IAdAnalytic* analytic) = 0;
    virtual AdCallback& OnAdLoad() = 0;
    virtual bool IsLoadAd() const = 0;
    // True when the ad is on its way: the request's callbacks follow from the ad.
    virtual bool TryCallInterstitial(std::shared_ptr<AdRequest> request) = 0;
};

}  // namespace DrovaneGames::DrovaneAds
