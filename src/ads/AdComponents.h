// What both ad adapters do first: put their analytics reporter and their interstitial, rewarded
// and banner components on the adapter's object, each ad component reporting to that reporter.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace DrovaneGames::DrovaneAds {

template <typename Analytic, typename Interstitial, typename Rewarded, typename Banner>
void AddAdComponents(SceneObject& object, Ref<Interstitial>& interstitial, Ref<Rewarded>& rewarded,
                     Ref<Banner>& banner) {
    auto& analytic = object.AddComponent<Analytic>();
    auto& interstitialAd = object.AddComponent<Interstitial>();
    auto& rewardedAd = object.AddComponent<Rewarded>();
    auto& bannerAd = object.AddComponent<Banner>();
    interstitialAd.SetAnalytic(&analytic);
    rewardedAd.SetAnalytic(&analytic);
    bannerAd.SetAnalytic(&analytic);
    interstitial = interstitialAd;
    rewarded = rewardedAd;
    banner = bannerAd;
}

}  // namespace DrovaneGames::DrovaneAds
