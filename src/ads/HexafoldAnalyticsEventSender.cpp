/*
 * Counts finished ads by kind through the publisher kit, creating each counter event on first use
 * and reusing it afterwards.
 */
#include "ads/HexafoldAnalyticsEventSender.h"

#include "platform/core/Engine.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"

bool HexafoldAnalyticsEventSender::ConnectionStatus() const {
    return GetEngine().GetServices().device->IsReachable();
}

void HexafoldAnalyticsEventSender::VideoAdsWatch(AdType type, const std::string&, AdResult,
                                                 const AdRevenue&) {
    IPublisherKit& kit = *GetEngine().GetServices().publisher;
    // Only the kind of ad matters here: placement, result and revenue are ignored, and a banner
    // raises nothing.
    if (type == AdType::rewarded) {
        if (!_rewardedEvent) _rewardedEvent = std::make_unique<RewardedEvent>(kit);
        _rewardedEvent->ReportEvent();
    } else if (type == AdType::interstitial) {
        if (!_interstitialEvent) _interstitialEvent = std::make_unique<IntersitialEvent>(kit);
        _interstitialEvent->ReportEvent();
    }
}
