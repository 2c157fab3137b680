/*
 * Brings up the kit's ads in two steps: Init adds the ad components straight away, and their unit
 * ids are handed over only once the SDK is initialised. From then on each paid impression is
 * passed to the impressions service, while the loaded checks ask the SDK directly by unit id.
 */
#include "ads/HexafoldSDKAdapter.h"

#include "ads/AdComponents.h"
#include "ads/HexafoldAnalyticsEventSender.h"
#include "ads/HexafoldBanner.h"
#include "ads/HexafoldInterstitialAd.h"
#include "ads/HexafoldRewardedAd.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"

namespace DrovaneGames::DrovaneAds {

Services& HexafoldSDKAdapter::GetServices() const {
    return GetEngine().GetServices();
}

void HexafoldSDKAdapter::Init() {
    // Comes before the SDK check, because SdkInitialized may run within this same call and skips
    // every component whose reference is still empty.
    AddAdComponents<HexafoldAnalyticsEventSender>(GetObject(), _interstitial, _rewarded, _banner);
    IAdMediation& sdk = *GetServices().ads;
    // The event may already have fired by now, so an SDK that is up is handled here instead of
    // being waited for.
    if (sdk.IsInitialized())
        SdkInitialized();
    else
        _initialized.Listen(sdk.OnInitialized, [this](ConsentDialogState) { SdkInitialized(); });
}

void HexafoldSDKAdapter::SdkInitialized() {
    // Dropping the listener keeps a repeated OnInitialized from running this again, which would
    // add a second revenue listener and report each impression twice.
    _initialized.Clear();
    if (_rewarded) _rewarded->Init(_settings.RewardedUnitId);
    if (_interstitial) _interstitial->Init(_settings.InterstitialUnitId);
    if (_banner) _banner->Init(_settings.BannerUnitId);
    _revenue.Listen(GetServices().ads->OnRevenuePaid,
                    [this](const AdInfo& info) { ReportImpression(info); });
}

// The impression event of the analytics service that takes ad revenue.
void HexafoldSDKAdapter::ReportImpression(const AdInfo& info) {
    GetServices().impressions->ReportEvent("ad_impression", {{"adUnitIdentifier", info.unitId},
                                                             {"currency", std::string("USD")},
                                                             {"networkName", info.networkName},
                                                             {"value", info.revenue}});
}

void HexafoldSDKAdapter::CallDebug() {
    GetServices().ads->ShowMediationDebugger();
}

bool HexafoldSDKAdapter::IsInterstitialLoaded() const {
    return GetServices().ads->IsInterstitialReady(_settings.InterstitialUnitId);
}

bool HexafoldSDKAdapter::IsRewardedLoaded() const {
    return GetServices().ads->IsRewardedReady(_settings.RewardedUnitId);
}

}  // namespace DrovaneGames::DrovaneAds
