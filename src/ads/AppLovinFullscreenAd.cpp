/*
 * Drives one ad unit from SDK events. Init stores the unit id, subscribes and starts the first
 * load; a load success or failure then either tells the waiting listeners or schedules a retry.
 * TryShow puts the caller's request in _request, Displayed reports on it, and Hidden or
 * DisplayFailed takes it out and closes it after asking for the next ad. Init must run first,
 * since the event filter and every SDK call use the unit id.
 */
#include "ads/AppLovinFullscreenAd.h"

#include <algorithm>
#include <cmath>

#include "ads/IAdAnalytic.h"
#include "ads/IAdInterstitial.h"
#include "ads/IAdRewarded.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/Services.h"

namespace DrovaneGames::DrovaneAds {

namespace {
// The delay doubles per failure up to 2^6 = 64 seconds.
constexpr int c_maxRetryExponent = 6;
}  // namespace

template <typename AdInterface>
double AppLovinFullscreenAd<AdInterface>::RetryDelaySeconds(int failures) {
    // Three failures give 2^3 = 8 seconds; nine are cut to six and give 64.
    return std::pow(2.0, std::min(c_maxRetryExponent, failures));
}

template <typename AdInterface>
IAdMediation& AppLovinFullscreenAd<AdInterface>::Sdk() const {
    return *this->GetEngine().GetServices().ads;
}

template <typename AdInterface>
void AppLovinFullscreenAd<AdInterface>::Init(const std::string& unitId) {
    _unitId = unitId;
    // A repeated Init would otherwise leave the old listeners in place and handle each event
    // twice.
    _subscriptions.Clear();
    // The SDK's events are shared by all units, so each handler is wrapped in a check of format
    // and unit id. The generic parameter lets the same wrapper take both event payload types.
    auto listen = [this](auto& event, auto action) {
        _subscriptions.Listen(event, [this, action](const auto& info) {
            if (IsThisUnit(info)) (this->*action)();
        });
    };
    listen(Sdk().OnAdLoaded, &AppLovinFullscreenAd::Loaded);
    listen(Sdk().OnAdLoadFailed, &AppLovinFullscreenAd::LoadFailed);
    listen(Sdk().OnAdDisplayed, &AppLovinFullscreenAd::Displayed);
    listen(Sdk().OnAdDisplayFailed, &AppLovinFullscreenAd::DisplayFailed);
    // Subscribed apart from the others because Hidden needs the event's revenue, which the wrapper
    // does not pass on.
    _subscriptions.Listen(Sdk().OnAdHidden, [this](const AdInfo& info) {
        if (IsThisUnit(info)) Hidden(info);
    });
    LoadAd();
}

template <typename AdInterface>
bool AppLovinFullscreenAd<AdInterface>::IsLoadAd() const {
    // No unit id means Init has not supplied one, so the SDK is not asked.
    if (_unitId.empty()) return false;
    return _format == AdFormat::Rewarded ? Sdk().IsRewardedReady(_unitId)
                                         : Sdk().IsInterstitialReady(_unitId);
}

template <typename AdInterface>
bool AppLovinFullscreenAd<AdInterface>::TryShow(std::shared_ptr<AdRequest> request) {
    if (!request) return false;
    Log::Info(request->PlacementName);
    if (!IsLoadAd()) return false;
    // Taken only for an ad that goes on screen: a refused request never takes over the close
    // of the ad already running.
    _request = request;
    if (_format == AdFormat::Rewarded)
        Sdk().ShowRewarded(_unitId, request->PlacementName);
    else
        Sdk().ShowInterstitial(_unitId, request->PlacementName);
    return true;
}

template <typename AdInterface>
void AppLovinFullscreenAd<AdInterface>::LoadAd() {
    if (_format == AdFormat::Rewarded)
        Sdk().LoadRewarded(_unitId);
    else
        Sdk().LoadInterstitial(_unitId);
}

// Real seconds, as the SDK counts them: a paused game does not hold back its loads.
template <typename AdInterface>
Routine AppLovinFullscreenAd<AdInterface>::LoadAfter(double seconds) {
    co_await Wait::RealSeconds(seconds);
    LoadAd();
}

template <typename AdInterface>
void AppLovinFullscreenAd<AdInterface>::Loaded() {
    // A success ends the run of failures, so the next failure waits 2 seconds again.
    _retryAttempt = 0;
    _onAdLoad.Invoke();
}

template <typename AdInterface>
void AppLovinFullscreenAd<AdInterface>::LoadFailed() {
    // Counted before the delay is worked out: the first failure waits 2^1 = 2 seconds, not 2^0 =
    // 1.
    ++_retryAttempt;
    StartRoutine(LoadAfter(RetryDelaySeconds(_retryAttempt)));
}

template <typename AdInterface>
void AppLovinFullscreenAd<AdInterface>::Displayed() {
    // With an ad now on screen, a replay still waiting for a load must not fire when the next ad
    // arrives.
    _onAdLoad.Clear();
    if (!_request) return;
    _request->OnDisplay.Invoke();
    if (_analytic) _analytic->VideoAdsStarted(_type, _request->PlacementName, AdResult::start);
}

// The ad never reached the screen: the request closes without reward, as no hide will follow.
template <typename AdInterface>
void AppLovinFullscreenAd<AdInterface>::DisplayFailed() {
    LoadAd();
    // The slot is emptied before the close callback runs, so a new request shown from inside that
    // callback is kept.
    const auto request = std::exchange(_request, nullptr);
    if (!request) return;
    request->result = AdResult::not_available;
    request->OnClose.Invoke();
}

template <typename AdInterface>
void AppLovinFullscreenAd<AdInterface>::Hidden(const AdInfo& info) {
    LoadAd();
    const auto request = std::exchange(_request, nullptr);
    if (!request) return;
    // A result already set to clicked or canceled is kept for the report; any other value is
    // reported as watched. The request's own result stays unchanged.
    const AdResult r = request->result == AdResult::clicked || request->result == AdResult::canceled
                           ? request->result
                           : AdResult::watched;
    if (_analytic)
        _analytic->VideoAdsWatch(_type, request->PlacementName, r, {info.revenue, "USD"});
    request->OnClose.Invoke();
}

// The member bodies live in this source file, so each interface the template is used with needs
// its instantiation here, or linking fails.
template class AppLovinFullscreenAd<IAdRewarded>;
template class AppLovinFullscreenAd<IAdInterstitial>;

}  // namespace DrovaneGames::DrovaneAds
