// The stand-in publisher kit: remembers the terms acceptance in its own small file (so a reset
// of the game's preferences does not ask again), keeps one rewarded and one interstitial ad
// loaded through the ad SDK, retrying failed loads with a growing delay, and spaces rewarded
// ads by a cooldown.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/IAdMediation.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IPublisherKit.h"
#include "platform/store/PreferenceStore.h"

struct StandInPublisherSettings {
    std::string sdkKey;
    std::string rewardedUnitId;
    std::string interstitialUnitId;
    double rewardedCooldownSeconds = 0;  // from the end of one rewarded ad to the next
    double retrySeconds = 2;             // first delay after a failed load; doubles each time
    double retryMaxSeconds = 64;
    bool acceptTermsAutomatically = false;  // for headless runs
};

class StandInPublisherKit final : public IPublisherKit {
public:
    static constexpr const char* DefaultFileName = "publisher.json";

    StandInPublisherKit(StandInPublisherSettings settings, IAdMediation& ads, IAnalytics& analytics,
                        std::filesystem::path file);
    ~StandInPublisherKit() override;

    void ShowTermsDialog() override;
    bool IsTermsDialogShowing() const override { return _termsDialogShowing; }
    void AcceptTerms() override;
    bool TermsAccepted() const override;

    bool IsRewardedReady() const override;
    bool IsInterstitialReady() const override;
    RewardedShowResult ShowRewarded(const std::string& placement, FinishCallback finished) override;
    bool ShowRewardedWithSubstitution(const std::string& placement,
                                      FinishCallback finished) override;
    void SetAdsFree(bool adsFree) override { _adsFree = adsFree; }

    void ReportCustomEvent(const std::string& name, const AnalyticsParams& params) override;

    void Update(double realSeconds) override;

private:
    // One ad unit the kit keeps loaded.
    struct Slot {
        AdFormat format;
        std::string unitId;
        int failures = 0;
        std::optional<double> retryIn;
    };
    struct RunningAd {
        std::string unitId;
        FinishCallback finished;
        bool rewarded = false;
    };

    template <typename... Args, typename Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        const ListenerHandle handle = event.AddListener(std::move(listener));
        _unsubscribe.push_back([&event, handle] { event.RemoveListener(handle); });
    }
    void Accepted();
    void Subscribe();
    RewardedShowResult Check(const std::string& placement) const;
    void Start(const Slot& slot, const std::string& placement, FinishCallback finished,
               bool rewardOnClose);
    void Load(Slot& slot);
    Slot* SlotOf(const std::string& unitId);
    void LoadFailed(const AdError& error);
    void DisplayFailed(const AdError& error);
    void Finished(const std::string& unitId);
    void RunRetries(double realSeconds);

    StandInPublisherSettings _settings;
    IAdMediation& _ads;
    IAnalytics& _analytics;
    PreferenceStore _memory;
    Slot _rewarded;
    Slot _interstitial;
    std::optional<RunningAd> _running;
    // Outcomes known at once (ads-free, a failed display), delivered at the next Update.
    std::vector<std::pair<FinishCallback, bool>> _pendingFinishes;
    double _cooldownLeft = 0;
    bool _termsDialogShowing = false;
    bool _adsFree = false;
    std::vector<std::function<void()>> _unsubscribe;
};
