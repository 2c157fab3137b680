#include "ads/AdsWork.h"

#include <memory>
#include <utility>

#include "ads/AdsSettings.h"
#include "ads/IAdAdapter.h"
#include "ads/IAdAnalytic.h"
#include "ads/IAdBanner.h"
#include "ads/IAdInterstitial.h"
#include "ads/IAdRewarded.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace DrovaneGames::DrovaneAds {

namespace {
// A late start gives the rest of the boot scene a moment to come up first.
constexpr double c_lateInitSeconds = 0.66;
}  // namespace

void AdsWork::Configure(const AdsSettings& settings) {
    LateInit = settings.LateInit;
    _allowAutoInit = settings.AllowAutoInit;
    UseInterstitial = settings.UseInterstitial;
    UseRewarded = settings.UseRewarded;
    UseBanner = settings.UseBanner;
    AllowCrossAd = settings.AllowCrossAd;
    AllowInterstitialLongLoad = settings.AllowInterstitialLongLoad;
    AllowRewadedLongLoad = settings.AllowRewadedLongLoad;
}

void AdsWork::Awake() {
    if (Manager && &Manager->GetObject() != &GetObject()) {
        GetObject().GetScene().Destroy(GetObject());
        return;
    }
    Manager = this;
    if (!_allowAutoInit) return;
    if (LateInit)
        StartRoutine(InitAfterDelay());
    else
        Init();
}

// Real seconds: the boot may hold the game's time still while the consent panel is up.
Routine AdsWork::InitAfterDelay() {
    co_await Wait::RealSeconds(c_lateInitSeconds);
    Init();
}

void AdsWork::Init() {
    if (_isInit) return;
    _isInit = true;
    GetObject().GetScene().DontDestroyOnLoad(GetObject());
    _endLevelAd = std::make_shared<AdRequest>("end_level_interstitial");
    _endLevelAd->OnDisplay += [self = Ref<AdsWork>(this)] {
        if (self) self->ShowLoadingScreen(false);
    };
    _adAdapter = GetComponent<IAdAdapter>();
    if (!_adAdapter) {
        Log::Error("The ad manager has no ad adapter: rewarded ads close without reward");
        return;
    }
    _adAdapter->Init();
    FindAdComponents();
}

void AdsWork::FindAdComponents() {
    _adInterstitial = GetComponent<IAdInterstitial>();
    _adRewarded = GetComponent<IAdRewarded>();
    _adBanner = GetComponent<IAdBanner>();
    _adAnalytic = GetComponent<IAdAnalytic>();
}

void AdsWork::CallReward(std::shared_ptr<AdRequest> request) {
    TakeRequest(request);
    if (!request) return;
    if (!UseRewarded) {
        request->OnClose.Invoke();
        request->OnReward.Invoke();
        return;
    }
    if (_adRewarded && _adRewarded->TryCallRewarded(request)) {
        if (_adAnalytic)
            _adAnalytic->VideoAdsAvailable(AdType::rewarded, request->PlacementName,
                                           AdResult::success);
        return;
    }
    if (TrySubstitute(request)) return;
    if (AllowRewadedLongLoad && _adRewarded) {
        WaitForLoad(request);
        return;
    }
    CloseWithoutReward(request);
}

void AdsWork::CallInterstitial(std::shared_ptr<AdRequest> request) {
    TakeRequest(request);
    if (request) CloseWithoutReward(request);
}

// Holds the request as the current one until its close callback runs.
void AdsWork::TakeRequest(const std::shared_ptr<AdRequest>& request) {
    _currentAd.reset();
    SetCurrentAd(request);
    Log::Info(request && !request->PlacementName.empty() ? request->PlacementName : "None AD");
    if (!request) return;
    // Only this request's own close frees the slot: a late close of an earlier request must not
    // drop the one the player is waiting on now.
    request->OnClose += [self = Ref<AdsWork>(this), weak = std::weak_ptr<AdRequest>(request)] {
        if (self && self->_currentAd && self->_currentAd == weak.lock()) self->_currentAd.reset();
    };
}

// An interstitial stands in for the missing rewarded ad; the reward comes when it closes.
bool AdsWork::TrySubstitute(const std::shared_ptr<AdRequest>& request) {
    if (!AllowCrossAd || !_adAdapter || !_adInterstitial || !_adAdapter->IsInterstitialLoaded())
        return false;
    const AdCallback formerClose = request->OnClose;
    const AdCallback formerReward = request->OnReward;
    request->OnClose = AdCallback([formerReward, formerClose] {
        formerReward.Invoke();
        formerClose.Invoke();
    });
    if (_adInterstitial->TryCallInterstitial(request)) return true;
    // No interstitial after all: the close that follows must not grant the reward.
    request->OnClose = formerClose;
    return false;
}

// Keeps the request and shows the loading screen until a rewarded ad loads, then replays it.
// The screen goes before the replay, so a replay refused again waits on a screen of its own;
// each wait answers one load only.
void AdsWork::WaitForLoad(const std::shared_ptr<AdRequest>& request) {
    auto pending = std::make_shared<bool>(true);
    _adRewarded->OnAdLoad() +=
        [self = Ref<AdsWork>(this), weak = std::weak_ptr<AdRequest>(request), pending] {
            if (!self || !std::exchange(*pending, false)) return;
            self->ShowLoadingScreen(false);
            // A request the player replaced with a newer one while waiting is dropped silently.
            const auto waiting = weak.lock();
            if (waiting && self->_currentAd == waiting) self->CallReward(waiting);
        };
    ShowLoadingScreen(true);
}

void AdsWork::CloseWithoutReward(const std::shared_ptr<AdRequest>& request) {
    request->OnClose.Invoke();
    _currentAd.reset();
}

bool AdsWork::IsRewardLoaded() const {
    if (!_adAdapter) return false;
    return _adAdapter->IsRewardedLoaded() || (AllowCrossAd && _adAdapter->IsInterstitialLoaded());
}

bool AdsWork::IsInterstitialLoaded() const {
    if (!_adAdapter) return false;
    return _adAdapter->IsInterstitialLoaded() || (AllowCrossAd && _adAdapter->IsRewardedLoaded());
}

void AdsWork::SetBannerStatus(bool) {
    if (_adBanner && _adBanner->IsOpen()) _adBanner->HideBanner();
}

void AdsWork::CloseLoading() {
    ShowLoadingScreen(false);
    if (const auto request = _currentAd) request->OnNotWaited.Invoke();
    _currentAd.reset();
    if (_adInterstitial) _adInterstitial->OnAdLoad().Clear();
    if (_adRewarded) _adRewarded->OnAdLoad().Clear();
}

void AdsWork::CallDebug() {
    if (_adAdapter) _adAdapter->CallDebug();
}

void AdsWork::SetCurrentAd(std::shared_ptr<AdRequest> request) {
    if (request && _currentAd) throw GameError("Current ad request not null");
    _currentAd = std::move(request);
}

void AdsWork::ShowLoadingScreen(bool show) {
    if (_loadingScreen) _loadingScreen->SetActive(show);
}

}  // namespace DrovaneGames::DrovaneAds
