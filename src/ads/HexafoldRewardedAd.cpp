#include "ads/HexafoldRewardedAd.h"

#include "ads/AdsWork.h"
#include "ads/IAdAnalytic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IPublisherKit.h"
#include "platform/services/Services.h"
#include "platform/store/SaveStore.h"

namespace DrovaneGames::DrovaneAds {

IPublisherKit& HexafoldRewardedAd::Kit() const {
    return *GetEngine().GetServices().publisher;
}

void HexafoldRewardedAd::Init(const std::string& rewardedUnitId) {
    _subscriptions.Clear();
    _subscriptions.Listen(
        GetEngine().GetServices().ads->OnAdLoaded, [this, rewardedUnitId](const AdInfo& info) {
            if (info.format == AdFormat::Rewarded && info.unitId == rewardedUnitId)
                _onAdLoad.Invoke();
        });
}

bool HexafoldRewardedAd::IsLoadAd() const {
    return Kit().IsRewardedReady();
}

bool HexafoldRewardedAd::TryCallRewarded(std::shared_ptr<AdRequest> request) {
    if (!request || !Show(request)) return false;
    // The ad is up: a pending long-load replay must not show a second one when the next loads.
    _onAdLoad.Clear();
    request->OnDisplay.Invoke();
    return true;
}

// Each show keeps its own request, so a refused second call never takes over a running ad.
bool HexafoldRewardedAd::Show(const std::shared_ptr<AdRequest>& request) {
    auto finished = [self = Ref<HexafoldRewardedAd>(this), request](bool success) {
        if (self) self->OnADSFinished(request, success);
    };
    if (AdsWork::Manager && AdsWork::Manager->AllowCrossAd)
        return Kit().ShowRewardedWithSubstitution(request->PlacementName, finished);
    const RewardedShowResult code = Kit().ShowRewarded(request->PlacementName, finished);
    return code == RewardedShowResult::OK || code == RewardedShowResult::ADS_FREE;
}

// The reward, the watch counter and what the close does go to the save file in one write.
void HexafoldRewardedAd::OnADSFinished(const std::shared_ptr<AdRequest>& request, bool success) {
    SaveStore::Batch oneWrite(GetEngine().Saves());
    Log::Info("Reward");
    if (success) {
        request->OnReward.Invoke();
        request->result = AdResult::watched;
    } else {
        request->OnNotWaited.Invoke();
        request->result = AdResult::canceled;
    }
    if (_analytic)
        _analytic->VideoAdsWatch(AdType::rewarded, request->PlacementName, request->result,
                                 AdRevenue{0, "USD"});
    request->OnClose.Invoke();
}

}  // namespace DrovaneGames::DrovaneAds
