// A request for one rewarded (or interstitial) ad: the placement it is shown for and what to do
// when it is displayed, rewarded, closed, or given up on. The caller creates it; the ad manager
// and the adapters hold it while the ad runs.
#pragma once

#include <string>

#include "ads/AdCallback.h"
#include "ads/AdResult.h"

namespace DrovaneGames::DrovaneAds {

class AdRequest {
public:
    AdRequest() = default;
    explicit AdRequest(std::string placementName) : PlacementName(std::move(placementName)) {}

    std::string PlacementName;
    std::string Status;  // free text for the caller

    AdCallback OnClose;
    AdCallback OnDisplay;
    AdCallback OnReward;
    AdCallback OnNotWaited;  // the player gave up waiting for the ad to load

    AdResult result = AdResult::empty;
};

}  // namespace DrovaneGames::DrovaneAds
