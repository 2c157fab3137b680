// The desktop and headless stand-in for the ad-mediation SDK: ads load after a latency with a
// configurable fill rate, and "showing" one follows a policy instead of a real network.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/IAdMediation.h"

enum class AdShowPolicy {
    Watch,       // the ad runs for its duration, then rewards (rewarded ads) and hides
    Skip,        // the ad displays and hides at the next update, without reward
    NoFill,      // every load runs its latency and finds no ad
    Unavailable  // no ad network answers: every load fails at once
};

struct StandInAdSettings {
    AdShowPolicy policy = AdShowPolicy::Watch;
    double fillRate = 1;  // share of loads that get an ad, spread evenly over the loads
    double loadLatencySeconds = 1;
    double rewardedSeconds = 5;
    double interstitialSeconds = 3;
    double revenuePerAd = 0.01;  // USD per impression
    std::string networkName = "StandIn";
    ConsentDialogState consentDialog = ConsentDialogState::DoesNotApply;
};

class StandInAdMediation final : public IAdMediation {
public:
    explicit StandInAdMediation(StandInAdSettings settings = {});

    // The policy by its name in the console and the preferences: "watch", "skip", "nofill",
    // "unavailable"; nothing for another name.
    static std::optional<AdShowPolicy> PolicyNamed(const std::string& name);
    // From the next load or show on; a policy that fills no ad also drops the ads already loaded,
    // so the game's ad buttons go dark at once.
    void SetPolicy(AdShowPolicy policy);
    AdShowPolicy Policy() const { return _settings.policy; }

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return _initialized; }
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    bool HasUserConsent() const override { return _consent; }

    void LoadRewarded(const std::string& unitId) override { Load(AdFormat::Rewarded, unitId); }
    bool IsRewardedReady(const std::string& unitId) const override {
        return IsReady(AdFormat::Rewarded, unitId);
    }
    void ShowRewarded(const std::string& unitId, const std::string& placement) override {
        Show(AdFormat::Rewarded, unitId, placement);
    }
    void LoadInterstitial(const std::string& unitId) override {
        Load(AdFormat::Interstitial, unitId);
    }
    bool IsInterstitialReady(const std::string& unitId) const override {
        return IsReady(AdFormat::Interstitial, unitId);
    }
    void ShowInterstitial(const std::string& unitId, const std::string& placement) override {
        Show(AdFormat::Interstitial, unitId, placement);
    }
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    bool IsBannerShowing() const override { return !_bannerUnit.empty(); }
    void ShowMediationDebugger() override;
    bool MediationDebuggerShown() const { return _debuggerShown; }

    bool IsShowing() const override { return _showing.has_value(); }
    double SecondsLeft() const override;
    void Close() override;

    void Update(double realSeconds) override;

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        AdFormat format;
        UnitState state = UnitState::Idle;
        double secondsToLoad = 0;
    };
    struct ShowingAd {
        AdInfo info;
        double secondsLeft;
    };

    void Load(AdFormat format, const std::string& unitId);
    bool IsReady(AdFormat format, const std::string& unitId) const;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement);
    void FinishLoads(double realSeconds);
    void RunShowingAd(double realSeconds);
    void Hide(bool rewarded);
    bool NextLoadFills();
    bool Fills() const;
    AdInfo Info(AdFormat format, const std::string& unitId, const std::string& placement) const;

    StandInAdSettings _settings;
    std::map<std::string, Unit> _units;
    std::optional<ShowingAd> _showing;
    std::string _bannerUnit;
    double _fillCredit = 0;
    bool _initializing = false;
    bool _initialized = false;
    bool _consent = false;
    bool _debuggerShown = false;
};
