/*
 * Moves the callbacks into a new ad request and hands it to the ads manager.
 */
#include "economy/RewardedAd.h"

#include <memory>

#include "ads/AdRequest.h"
#include "ads/AdsWork.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

namespace RewardedAd {
void Request(const std::string& placement, Callbacks callbacks) {
    if (!AdsWork::Manager) {
        // Without a manager only onClose runs, before Request returns, so a caller that waits for
        // the close still goes on.
        if (callbacks.onClose) callbacks.onClose();
        return;
    }
    auto request = std::make_shared<AdRequest>(placement);
    request->OnReward += std::move(callbacks.onReward);
    request->OnClose += std::move(callbacks.onClose);
    request->OnDisplay += std::move(callbacks.onDisplay);
    AdsWork::Manager->CallReward(std::move(request));
}
}  // namespace RewardedAd
