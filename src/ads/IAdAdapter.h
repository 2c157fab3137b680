// The bridge from the ad manager to one ad SDK: starts it and adds the components that show each
// kind of ad (IAdRewarded, IAdInterstitial, IAdBanner, IAdAnalytic) to its own object.
#pragma once

namespace DrovaneGames::DrovaneAds {

class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;
    virtual void Init() = 0;
    // Opens the SDK's mediation debugger.
    virtual void CallDebug() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual bool IsRewardedLoaded() const = 0;
};

}  // namespace DrovaneGames::DrovaneAds
