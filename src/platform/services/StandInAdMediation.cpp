/*
 * Plays the ad SDK without a network: each unit goes from Idle through Loading to Ready, and
 * showing it returns it to Idle. Requests only change state or fail at once, while Update finishes
 * initialisation, loads and the ad on screen by counting down real seconds. The policy decides
 * whether loads fill and whether a shown ad runs to its reward. State is changed before the
 * matching event fires, because listeners may call straight back in.
 */
#include "platform/services/StandInAdMediation.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"

StandInAdMediation::StandInAdMediation(StandInAdSettings settings)
    : _settings(std::move(settings)) {
    // NextLoadFills adds this rate to a running credit: above 1 the credit would pile up, below 0
    // it would sink further with each load.
    _settings.fillRate = std::clamp(_settings.fillRate, 0.0, 1.0);
}

std::optional<AdShowPolicy> StandInAdMediation::PolicyNamed(const std::string& name) {
    static const std::map<std::string, AdShowPolicy> policies{
        {"watch", AdShowPolicy::Watch},
        {"skip", AdShowPolicy::Skip},
        {"nofill", AdShowPolicy::NoFill},
        {"unavailable", AdShowPolicy::Unavailable}};
    const auto it = policies.find(name);
    if (it == policies.end()) return std::nullopt;
    return it->second;
}

void StandInAdMediation::SetPolicy(AdShowPolicy policy) {
    _settings.policy = policy;
    // Loads still under way are not touched here; they fail when their time is up, in
    // NextLoadFills.
    if (Fills()) return;
    // As a loaded ad that expires: the game hears of it and may load again.
    std::vector<AdError> dropped;
    for (auto& [unitId, unit] : _units) {
        if (unit.state != UnitState::Ready) continue;
        unit.state = UnitState::Idle;
        dropped.push_back({unit.format, unitId, "the loaded ad expired"});
    }
    // Fired after the loop, when every dropped unit is Idle, so a listener may load again without
    // disturbing the iteration.
    for (const AdError& error : dropped) OnAdLoadFailed.Invoke(error);
}

bool StandInAdMediation::Fills() const {
    return _settings.policy != AdShowPolicy::NoFill &&
           _settings.policy != AdShowPolicy::Unavailable;
}

void StandInAdMediation::Initialize(const std::string& sdkKey) {
    if (_initialized || _initializing) return;
    // The key is a secret of the publisher's account: it is checked, never logged.
    if (sdkKey.empty()) Log::Warning("Ad SDK started without an SDK key");
    Log::Info("Ad SDK initialising");
    // Only a flag: the next Update completes the start and fires OnInitialized, after this call
    // has returned.
    _initializing = true;
}

void StandInAdMediation::Load(AdFormat format, const std::string& unitId) {
    if (!_initialized) {
        OnAdLoadFailed.Invoke({format, unitId, "the ad SDK is not initialised"});
        return;
    }
    // Unavailable fails inside the call itself, whereas NoFill lets the load run its full latency
    // and then fail from Update.
    if (_settings.policy == AdShowPolicy::Unavailable) {
        OnAdLoadFailed.Invoke({format, unitId, "no ad network is reachable"});
        return;
    }
    // A known unit is kept as it is, and only an Idle one starts loading, so repeated calls while
    // it is Loading or Ready do nothing and fire nothing.
    Unit& unit = _units.try_emplace(unitId, Unit{format}).first->second;
    if (unit.state != UnitState::Idle) return;
    unit.format = format;
    unit.state = UnitState::Loading;
    unit.secondsToLoad = _settings.loadLatencySeconds;
}

bool StandInAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    const auto it = _units.find(unitId);
    // A unit loaded as an interstitial is not ready as a rewarded ad.
    return it != _units.end() && it->second.format == format &&
           it->second.state == UnitState::Ready;
}

void StandInAdMediation::Show(AdFormat format, const std::string& unitId,
                              const std::string& placement) {
    const char* problem = nullptr;
    if (!_initialized)
        problem = "the ad SDK is not initialised";
    else if (_showing)
        problem = "another ad is showing";
    else if (!IsReady(format, unitId))
        problem = "no ad is loaded for this unit";
    if (problem) {
        OnAdDisplayFailed.Invoke({format, unitId, problem});
        return;
    }
    // One load pays for one showing; the unit must be loaded again. IsReady has shown that the
    // entry exists, so the lookup adds none.
    _units[unitId].state = UnitState::Idle;
    AdInfo info = Info(format, unitId, placement);
    info.revenue = _settings.revenuePerAd;
    const double duration =
        format == AdFormat::Rewarded ? _settings.rewardedSeconds : _settings.interstitialSeconds;
    // Set before the events, so a listener that calls Show again is refused with "another ad is
    // showing".
    _showing = ShowingAd{info, duration};
    Log::Info("Showing an ad for " + (placement.empty() ? unitId : placement));
    OnAdDisplayed.Invoke(info);
    OnRevenuePaid.Invoke(info);
}

void StandInAdMediation::ShowBanner(const std::string& unitId) {
    if (!_initialized) return;
    _bannerUnit = unitId;
}

void StandInAdMediation::HideBanner(const std::string& unitId) {
    // Hiding a unit other than the one on screen leaves the banner up.
    if (_bannerUnit == unitId) _bannerUnit.clear();
}

void StandInAdMediation::ShowMediationDebugger() {
    Log::Info("Mediation debugger shown");
    _debuggerShown = true;
}

double StandInAdMediation::SecondsLeft() const {
    return _showing ? std::max(0.0, _showing->secondsLeft) : 0.0;
}

// The player closed the ad before its end: no reward.
void StandInAdMediation::Close() {
    if (_showing) Hide(false);
}

void StandInAdMediation::Update(double realSeconds) {
    if (_initializing) {
        // The flags change before the event, so listeners can load at once. Such a load already
        // counts this step: with a latency of 0.5 and a step of 0.5 seconds it finishes in this
        // same Update.
        _initializing = false;
        _initialized = true;
        OnInitialized.Invoke(_settings.consentDialog);
    }
    FinishLoads(realSeconds);
    RunShowingAd(realSeconds);
}

void StandInAdMediation::FinishLoads(double realSeconds) {
    // Listeners may start new loads, so the finished ones are collected first.
    std::vector<std::string> finished;
    for (auto& [unitId, unit] : _units) {
        if (unit.state != UnitState::Loading) continue;
        unit.secondsToLoad -= realSeconds;
        if (unit.secondsToLoad <= 0) finished.push_back(unitId);
    }
    for (const auto& unitId : finished) {
        Unit& unit = _units[unitId];
        if (NextLoadFills()) {
            unit.state = UnitState::Ready;
            OnAdLoaded.Invoke(Info(unit.format, unitId, ""));
        } else {
            unit.state = UnitState::Idle;
            OnAdLoadFailed.Invoke({unit.format, unitId, "no fill"});
        }
    }
}

void StandInAdMediation::RunShowingAd(double realSeconds) {
    if (!_showing) return;
    // Skip ends the ad at the first Update after it is shown, whatever time is left, and even a
    // rewarded ad earns nothing.
    if (_settings.policy == AdShowPolicy::Skip) {
        Hide(false);
        return;
    }
    _showing->secondsLeft -= realSeconds;
    if (_showing->secondsLeft <= 0) Hide(_showing->info.format == AdFormat::Rewarded);
}

// Needs an ad on screen. The info is copied and _showing cleared first, so listeners can show the
// next ad; the reward comes before the hidden event.
void StandInAdMediation::Hide(bool rewarded) {
    const AdInfo info = _showing->info;
    _showing.reset();
    if (rewarded) OnRewardReceived.Invoke(info);
    OnAdHidden.Invoke(info);
}

// Deterministic fill: each load adds the fill rate to a credit and fills when a whole ad is due.
bool StandInAdMediation::NextLoadFills() {
    if (!Fills()) return false;
    _fillCredit += _settings.fillRate;
    // At a rate of 0.5 the credit goes 0.5, 1.0, so every second load fills. The tolerance covers
    // rounding: ten times 0.1 adds up to just under 1, and the tenth load would otherwise miss.
    if (_fillCredit < 1 - 1e-9) return false;
    _fillCredit -= 1;
    return true;
}

AdInfo StandInAdMediation::Info(AdFormat format, const std::string& unitId,
                                const std::string& placement) const {
    // Revenue stays 0 for loads; Show sets it for the impression.
    return {format, unitId, placement, _settings.networkName, 0};
}
