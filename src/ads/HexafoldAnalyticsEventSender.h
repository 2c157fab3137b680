// The publisher adapter's analytics: each watched rewarded or interstitial ad raises its
// counter event; offers and starts are not reported.
#pragma once

#include <memory>

#include "ads/IAdAnalytic.h"
#include "analytics/IntersitialEvent.h"
#include "analytics/RewardedEvent.h"
#include "platform/core/Component.h"

class HexafoldAnalyticsEventSender final : public Component,
                                           public DrovaneGames::DrovaneAds::IAdAnalytic {
public:
    using AdType = DrovaneGames::DrovaneAds::AdType;
    using AdResult = DrovaneGames::DrovaneAds::AdResult;
    using AdRevenue = DrovaneGames::DrovaneAds::AdRevenue;

    bool ConnectionStatus() const override;
    void VideoAdsAvailable(AdType, const std::string&, AdResult) override {}
    void VideoAdsStarted(AdType, const std::string&, AdResult) override {}
    void VideoAdsWatch(AdType type, const std::string& placement, AdResult result,
                       const AdRevenue& revenue) override;

private:
    std::unique_ptr<RewardedEvent> _rewardedEvent;
    std::unique_ptr<IntersitialEvent> _interstitialEvent;
};
