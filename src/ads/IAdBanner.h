// Shows and hides the banner ad.
#pragma once

#include "ads/IAdAnalytic.h"

namespace DrovaneGames::DrovaneAds {

class IAdBanner {
public:
    virtual ~IAdBanner() = default;
    virtual IAdAnalytic* Analytic() const = 0;
    virtual void SetAnalytic(IAdAnalytic* analytic) = 0;
    virtual bool IsOpen() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace DrovaneGames::DrovaneAds
