// The direct ad adapter's analytics: every offered, started and watched ad as an event of the
// analytics service, and the revenue of watched ones.
#pragma once

#include "ads/IAdAnalytic.h"
#include "platform/core/Component.h"
#include "platform/services/AnalyticsParams.h"

class IAnalytics;

class AppMetricADSEvents final : public Component, public DrovaneGames::DrovaneAds::IAdAnalytic {
public:
    using AdType = DrovaneGames::DrovaneAds::AdType;
    using AdResult = DrovaneGames::DrovaneAds::AdResult;
    using AdRevenue = DrovaneGames::DrovaneAds::AdRevenue;

    bool ConnectionStatus() const override;
    void VideoAdsAvailable(AdType type, const std::string& placement, AdResult result) override;
    void VideoAdsStarted(AdType type, const std::string& placement, AdResult result) override;
    void VideoAdsWatch(AdType type, const std::string& placement, AdResult result,
                       const AdRevenue& revenue) override;

private:
    IAnalytics& Analytics() const;
    void Report(const std::string& eventName, AdType type, const std::string& placement,
                AdResult result);
};
