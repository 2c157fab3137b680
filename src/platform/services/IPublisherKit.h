// The publisher's kit on top of the ad SDK: the terms-of-use dialog the player accepts before
// the SDK starts, rewarded ads for a placement with the kit's own pacing, and custom events for
// the publisher's analytics.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/AnalyticsParams.h"

enum class RewardedShowResult { OK, NOT_LOADED, ADS_FREE, ON_COOLDOWN, ERROR };

class IPublisherKit {
public:
    // Called once the ad is over: whether the player earned the reward.
    using FinishCallback = std::function<void(bool rewarded)>;

    virtual ~IPublisherKit() = default;

    // Fires once the player has accepted the terms; the ad SDK starts then.
    Event<> OnTermsAccepted;

    // Shows the terms dialog; when the player accepted it on an earlier run, accepts at once.
    virtual void ShowTermsDialog() = 0;
    virtual bool IsTermsDialogShowing() const = 0;
    // The dialog's accept button.
    virtual void AcceptTerms() = 0;
    virtual bool TermsAccepted() const = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // On OK and ADS_FREE `finished` follows from a later Update; on the other codes it is
    // never called.
    virtual RewardedShowResult ShowRewarded(const std::string& placement,
                                            FinishCallback finished) = 0;
    // As ShowRewarded, but an interstitial stands in when no rewarded ad is loaded (the reward
    // is earned when it closes). False, and no callback, when no ad can be shown.
    virtual bool ShowRewardedWithSubstitution(const std::string& placement,
                                              FinishCallback finished) = 0;
    // A player who bought the ads-free option gets rewards without ads.
    virtual void SetAdsFree(bool adsFree) = 0;

    virtual void ReportCustomEvent(const std::string& name, const AnalyticsParams& params) = 0;

    virtual void Update(double realSeconds) = 0;
};
