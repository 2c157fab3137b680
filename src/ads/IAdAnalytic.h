// Where the ad layer reports what happened to an ad: offered, started, watched (with revenue).
#pragma once

#include <string>

#include "ads/AdResult.h"
#include "ads/AdRevenue.h"
#include "ads/AdType.h"

namespace DrovaneGames::DrovaneAds {

class IAdAnalytic {
public:
    virtual ~IAdAnalytic() = default;
    // Whether any network is reachable.
    virtual bool ConnectionStatus() const = 0;
    virtual void VideoAdsAvailable(AdType type, const std::string& placement, AdResult result) = 0;
    virtual void VideoAdsStarted(AdType type, const std::string& placement, AdResult result) = 0;
    virtual void VideoAdsWatch(AdType type, const std::string& placement, AdResult result,
                               const AdRevenue& revenue) = 0;
};

}  // namespace DrovaneGames::DrovaneAds
