// The economy's rewarded ads: a request for one placement handed to the ad manager. Without an
// ad manager the request ends at once as an ad that could not be shown: closed, no reward.
#pragma once

#include <functional>
#include <string>

namespace RewardedAd {
struct Callbacks {
    std::function<void()> onReward;
    std::function<void()> onClose;
    std::function<void()> onDisplay;
};

void Request(const std::string& placement, Callbacks callbacks);
}  // namespace RewardedAd
