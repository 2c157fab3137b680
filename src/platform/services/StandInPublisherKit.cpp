/*
 * Drives the ad SDK on the game's behalf, from accepting the terms to reporting how an ad ended.
 * Accepting the terms initializes the SDK, whose OnInitialized event starts the first loads. A
 * show request goes through Check, and Start records the running ad, which the SDK's reward,
 * hidden and display-failed events then match by unit id. Update must be called regularly: it
 * counts down the cooldown and the load retries and delivers the queued outcomes.
 */
#include "platform/services/StandInPublisherKit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace {
constexpr const char* kTermsAcceptedKey = "TermsAccepted";
}  // namespace

// The slots copy their unit ids from _settings, not from the moved-from parameter, so _settings
// must stay declared before them.
StandInPublisherKit::StandInPublisherKit(StandInPublisherSettings settings, IAdMediation& ads,
                                         IAnalytics& analytics, std::filesystem::path file)
    : _settings(std::move(settings)),
      _ads(ads),
      _analytics(analytics),
      _memory(std::move(file)),
      _rewarded{AdFormat::Rewarded, _settings.rewardedUnitId, 0, std::nullopt},
      _interstitial{AdFormat::Interstitial, _settings.interstitialUnitId, 0, std::nullopt} {
    Subscribe();
}

StandInPublisherKit::~StandInPublisherKit() {
    // The listeners capture this and must be gone before the kit is. Each entry also refers to an
    // event inside the SDK object, so that object has to outlive the kit.
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

void StandInPublisherKit::Subscribe() {
    Listen(_ads.OnInitialized, [this](ConsentDialogState) {
        Load(_rewarded);
        Load(_interstitial);
    });
    Listen(_ads.OnAdLoaded, [this](const AdInfo& info) {
        // A successful load returns the retry delay to its first step.
        if (Slot* slot = SlotOf(info.unitId)) slot->failures = 0;
    });
    Listen(_ads.OnAdLoadFailed, [this](const AdError& error) { LoadFailed(error); });
    Listen(_ads.OnAdDisplayFailed, [this](const AdError& error) { DisplayFailed(error); });
    Listen(_ads.OnRewardReceived, [this](const AdInfo& info) {
        // Only marks the reward; the callback waits for the ad to hide, so the reward event has to
        // arrive before the hidden event to count.
        if (_running && _running->unitId == info.unitId) _running->rewarded = true;
    });
    Listen(_ads.OnAdHidden, [this](const AdInfo& info) { Finished(info.unitId); });
}

void StandInPublisherKit::ShowTermsDialog() {
    // With the terms accepted earlier no dialog appears, but the SDK is still initialized and
    // OnTermsAccepted still fires.
    if (TermsAccepted()) {
        Accepted();
        return;
    }
    _termsDialogShowing = true;
    Log::Info("Terms of use dialog shown");
    // The flag must already be set here, because AcceptTerms does nothing unless the dialog is
    // showing.
    if (_settings.acceptTermsAutomatically) AcceptTerms();
}

void StandInPublisherKit::AcceptTerms() {
    if (!_termsDialogShowing) return;
    _termsDialogShowing = false;
    _memory.SetInt(kTermsAcceptedKey, 1);
    _memory.Save();
    Accepted();
}

bool StandInPublisherKit::TermsAccepted() const {
    return _memory.GetInt(kTermsAcceptedKey) == 1;
}

void StandInPublisherKit::Accepted() {
    _ads.Initialize(_settings.sdkKey);
    OnTermsAccepted.Invoke();
}

bool StandInPublisherKit::IsRewardedReady() const {
    return _ads.IsRewardedReady(_rewarded.unitId);
}

bool StandInPublisherKit::IsInterstitialReady() const {
    return _ads.IsInterstitialReady(_interstitial.unitId);
}

// The order decides the answer when several reasons apply. Ads-free wins even before the SDK is
// initialized, and a cooldown hides a missing ad, so ShowRewardedWithSubstitution does not get
// round the cooldown with an interstitial.
RewardedShowResult StandInPublisherKit::Check(const std::string& placement) const {
    if (_adsFree) return RewardedShowResult::ADS_FREE;
    if (!_ads.IsInitialized() || _running || placement.empty()) return RewardedShowResult::ERROR;
    if (_cooldownLeft > 0) return RewardedShowResult::ON_COOLDOWN;
    if (!IsRewardedReady()) return RewardedShowResult::NOT_LOADED;
    return RewardedShowResult::OK;
}

// The callback is kept only for OK and ADS_FREE; with any other result it is never called.
// Ads-free players get the reward at the next Update, not inside this call.
RewardedShowResult StandInPublisherKit::ShowRewarded(const std::string& placement,
                                                     FinishCallback finished) {
    const RewardedShowResult result = Check(placement);
    if (result == RewardedShowResult::ADS_FREE)
        _pendingFinishes.emplace_back(std::move(finished), true);
    if (result == RewardedShowResult::OK) Start(_rewarded, placement, std::move(finished), false);
    return result;
}

bool StandInPublisherKit::ShowRewardedWithSubstitution(const std::string& placement,
                                                       FinishCallback finished) {
    // The interstitial starts out as rewarded, so closing it pays the reward without a reward
    // event.
    if (Check(placement) == RewardedShowResult::NOT_LOADED && IsInterstitialReady()) {
        Start(_interstitial, placement, std::move(finished), true);
        return true;
    }
    const RewardedShowResult result = ShowRewarded(placement, std::move(finished));
    return result == RewardedShowResult::OK || result == RewardedShowResult::ADS_FREE;
}

void StandInPublisherKit::Start(const Slot& slot, const std::string& placement,
                                FinishCallback finished, bool rewardOnClose) {
    // Set before the show call, since events for a unit that is not running are ignored, even
    // those raised during that call.
    _running = RunningAd{slot.unitId, std::move(finished), rewardOnClose};
    if (slot.format == AdFormat::Rewarded)
        _ads.ShowRewarded(slot.unitId, placement);
    else
        _ads.ShowInterstitial(slot.unitId, placement);
}

void StandInPublisherKit::ReportCustomEvent(const std::string& name,
                                            const AnalyticsParams& params) {
    _analytics.ReportEvent(name, params);
}

void StandInPublisherKit::Update(double realSeconds) {
    _cooldownLeft = std::max(0.0, _cooldownLeft - realSeconds);
    RunRetries(realSeconds);
    // Callbacks may queue new outcomes; taking the list first keeps this loop valid and leaves
    // those for the next Update.
    auto finishes = std::move(_pendingFinishes);
    _pendingFinishes.clear();
    for (auto& [finished, rewarded] : finishes)
        if (finished) finished(rewarded);
}

void StandInPublisherKit::Load(Slot& slot) {
    // An empty unit id switches the slot off.
    if (slot.unitId.empty()) return;
    if (slot.format == AdFormat::Rewarded)
        _ads.LoadRewarded(slot.unitId);
    else
        _ads.LoadInterstitial(slot.unitId);
}

StandInPublisherKit::Slot* StandInPublisherKit::SlotOf(const std::string& unitId) {
    if (unitId == _rewarded.unitId) return &_rewarded;
    if (unitId == _interstitial.unitId) return &_interstitial;
    return nullptr;
}

void StandInPublisherKit::LoadFailed(const AdError& error) {
    Slot* slot = SlotOf(error.unitId);
    if (!slot) return;
    ++slot->failures;
    // With the default settings the delays run 2, 4, 8, 16, 32, 64 seconds and then stay at 64.
    slot->retryIn = std::min(_settings.retrySeconds * std::pow(2.0, slot->failures - 1),
                             _settings.retryMaxSeconds);
}

void StandInPublisherKit::DisplayFailed(const AdError& error) {
    if (!_running || _running->unitId != error.unitId) return;
    // A failed display reports no reward and starts no cooldown.
    _pendingFinishes.emplace_back(std::move(_running->finished), false);
    _running.reset();
    if (Slot* slot = SlotOf(error.unitId)) Load(*slot);
}

void StandInPublisherKit::Finished(const std::string& unitId) {
    if (!_running || _running->unitId != unitId) return;
    RunningAd ad = std::move(*_running);
    // Cleared before the callback, which may ask for another ad: with _running still set, Check
    // would answer ERROR. The cooldown starts after a substituted interstitial too.
    _running.reset();
    _cooldownLeft = _settings.rewardedCooldownSeconds;
    if (Slot* slot = SlotOf(unitId)) Load(*slot);
    if (ad.finished) ad.finished(ad.rewarded);
}

void StandInPublisherKit::RunRetries(double realSeconds) {
    for (Slot* slot : {&_rewarded, &_interstitial}) {
        if (!slot->retryIn) continue;
        *slot->retryIn -= realSeconds;
        if (*slot->retryIn > 0) continue;
        // Reset before loading, because a load that fails within the call sets a new retryIn that
        // a later reset would erase.
        slot->retryIn.reset();
        Load(*slot);
    }
}
