/*
 * Turns each ad callback into one analytics event through Report, which gives all of them the same
 * four parameters. Watched ads may add a separate revenue report. The services are looked up from
 * the engine on each call, so no state is kept between events.
 */
#include "ads/AppMetricADSEvents.h"

#include "platform/core/Engine.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"

namespace {
using DrovaneGames::DrovaneAds::AdType;

// Placements are told apart by kind: "nuke_reward_r", "back_from_battle_i".
std::string PlacementOf(AdType type, const std::string& placement) {
    // The same placement can serve two kinds of ad: "shop" becomes "shop_i" for an interstitial
    // and "shop_r" for a rewarded ad, while a banner keeps the plain name.
    switch (type) {
        case AdType::interstitial:
            return placement + "_i";
        case AdType::rewarded:
            return placement + "_r";
        case AdType::banner:
            return placement;
    }
    // Reached only for a value outside the listed kinds; it keeps the function returning a string
    // on every path.
    return placement;
}
}  // namespace

IAnalytics& AppMetricADSEvents::Analytics() const {
    return *GetEngine().GetServices().analytics;
}

bool AppMetricADSEvents::ConnectionStatus() const {
    return GetEngine().GetServices().device->IsReachable();
}

void AppMetricADSEvents::VideoAdsAvailable(AdType type, const std::string& placement,
                                           AdResult result) {
    Report("video_ads_available", type, placement, result);
}

void AppMetricADSEvents::VideoAdsStarted(AdType type, const std::string& placement,
                                         AdResult result) {
    Report("video_ads_started", type, placement, result);
}

void AppMetricADSEvents::VideoAdsWatch(AdType type, const std::string& placement, AdResult result,
                                       const AdRevenue& revenue) {
    Report("video_ads_watch", type, placement, result);
    // Zero or negative revenue is left out, but the watch event above is still sent.
    if (revenue.Revenue > 0) Analytics().ReportRevenue(revenue.Revenue, revenue.Currency);
}

void AppMetricADSEvents::Report(const std::string& eventName, AdType type,
                                const std::string& placement, AdResult result) {
    // The connection is read at the moment of reporting, not when the ad was requested or loaded.
    Analytics().ReportEvent(eventName, {{"ad_type", ToString(type)},
                                        {"placement", PlacementOf(type, placement)},
                                        {"result", ToString(result)},
                                        {"connection", ConnectionStatus()}});
}
