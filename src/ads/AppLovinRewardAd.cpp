/*
 * Adds the reward event to the shared unit handling and pays the request currently held.
 */
#include "ads/AppLovinRewardAd.h"

#include "platform/services/IAdMediation.h"

namespace DrovaneGames::DrovaneAds {

void AppLovinRewardAd::Init(const std::string& unitId) {
    // Goes first because it clears the subscriptions, which would drop the reward listener added
    // below.
    AppLovinFullscreenAd::Init(unitId);
    Subscriptions().Listen(Sdk().OnRewardReceived, [this](const AdInfo& info) {
        if (IsThisUnit(info) && Request()) Request()->OnReward.Invoke();
    });
}

}  // namespace DrovaneGames::DrovaneAds
