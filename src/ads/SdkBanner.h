// A banner shown straight through the ad SDK for one unit. The game never opens one; the ad
// manager only hides a banner that is open.
#pragma once

#include <string>

#include "ads/IAdBanner.h"
#include "platform/core/Component.h"

class IAdMediation;

namespace DrovaneGames::DrovaneAds {

class SdkBanner : public Component, public IAdBanner {
public:
    void Init(const std::string& bannerUnitId) { _unitId = bannerUnitId; }

    IAdAnalytic* Analytic() const override { return _analytic.Get(); }
    void SetAnalytic(IAdAnalytic* analytic) override { _analytic = analytic; }
    bool IsOpen() const override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    IAdMediation& Sdk() const;

    Ref<IAdAnalytic> _analytic;
    std::string _unitId;
};

}  // namespace DrovaneGames::DrovaneAds
