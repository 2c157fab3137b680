// Rewarded ads through the publisher's kit, which keeps one loaded and paces them.
#pragma once

#include <memory>
#include <string>

#include "ads/IAdRewarded.h"
#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"

class IPublisherKit;

namespace DrovaneGames::DrovaneAds {

class HexafoldRewardedAd final : public Component, public IAdRewarded {
public:
    // Once the SDK is initialised: listens for the kit's rewarded unit to load.
    void Init(const std::string& rewardedUnitId);

    IAdAnalytic* Analytic() const override { return _analytic.Get(); }
    void SetAnalytic(IAdAnalytic* analytic) override { _analytic = analytic; }
    AdCallback& OnAdLoad() override { return _onAdLoad; }
    bool IsLoadAd() const override;
    bool TryCallRewarded(std::shared_ptr<AdRequest> request) override;

private:
    bool Show(const std::shared_ptr<AdRequest>& request);
    void OnADSFinished(const std::shared_ptr<AdRequest>& request, bool success);

    IPublisherKit& Kit() const;

    Ref<IAdAnalytic> _analytic;
    AdCallback _onAdLoad;
    SdkSubscriptions _subscriptions;
};

}  // namespace DrovaneGames::DrovaneAds
