/*
 * Runs one sequence: Init attaches the ad components, waits for the SDK to be initialised if it is
 * not yet, and SdkInitialized then hands each component its unit id. The readiness queries go to
 * those components, so they answer false until Init has attached them.
 */
#include "ads/AppLovinAdapter.h"

#include "ads/AdComponents.h"
#include "ads/AppLovinBanner.h"
#include "ads/AppLovinInterstitialAd.h"
#include "ads/AppLovinRewardAd.h"
#include "ads/AppMetricADSEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"

namespace DrovaneGames::DrovaneAds {

IAdMediation& AppLovinAdapter::Sdk() const {
    return *GetEngine().GetServices().ads;
}

void AppLovinAdapter::Init() {
    AddAdComponents<AppMetricADSEvents>(GetObject(), _interstitial, _rewarded, _banner);
    // An SDK that is already up needs no event, so the units start at once.
    if (Sdk().IsInitialized()) {
        SdkInitialized();
        return;
    }
    // Listening comes before Initialize so that an event raised during that call is not missed.
    _initialized.Listen(Sdk().OnInitialized, [this](ConsentDialogState) { SdkInitialized(); });
    Sdk().Initialize(_settings.SdkKey);
}

void AppLovinAdapter::SdkInitialized() {
    // Dropping the subscription first keeps a later initialised event from starting the units a
    // second time.
    _initialized.Clear();
    if (_interstitial) _interstitial->Init(_settings.InterstitialUnitId);
    if (_rewarded) _rewarded->Init(_settings.RewardedUnitId);
    if (_banner) _banner->Init(_settings.BannerUnitId);
}

void AppLovinAdapter::Update() {
    if (GetInput().GetKeyDown(KeyCode::F2)) CallDebug();
}

void AppLovinAdapter::CallDebug() {
    Sdk().ShowMediationDebugger();
}

bool AppLovinAdapter::IsInterstitialLoaded() const {
    return _interstitial && _interstitial->IsLoadAd();
}

bool AppLovinAdapter::IsRewardedLoaded() const {
    return _rewarded && _rewarded->IsLoadAd();
}

}  // namespace DrovaneGames::DrovaneAds
