// The ad-mediation SDK: loads and shows rewarded and interstitial ads (and a banner) by unit id
// and reports what happens through its events, on the main thread, from Update.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/services/AdTypes.h"

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    Event<ConsentDialogState> OnInitialized;
    Event<AdInfo> OnAdLoaded;
    Event<AdError> OnAdLoadFailed;
    Event<AdInfo> OnAdDisplayed;
    Event<AdError> OnAdDisplayFailed;
    Event<AdInfo> OnAdHidden;
    Event<AdInfo> OnRewardReceived;
    Event<AdInfo> OnRevenuePaid;

    // Starts the SDK with its key, which is a setting; OnInitialized follows.
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;

    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedReady(const std::string& unitId) const = 0;
    virtual void ShowRewarded(const std::string& unitId, const std::string& placement) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // The full-screen ad on screen. The desktop window draws it with this countdown and a close
    // button; an SDK that draws its own ads reports it and leaves closing to its own screen.
    virtual bool IsShowing() const = 0;
    virtual double SecondsLeft() const = 0;
    virtual void Close() = 0;

    // Moves the SDK on by these real seconds: finished loads and ads fire their events.
    virtual void Update(double realSeconds) = 0;
};
