// A full-screen ad unit driven straight through the ad SDK, shared by the direct adapter's
// rewarded and interstitial components: keeps the unit loaded (a failed load is retried after
// 2, 4, 8, 16, 32, then 64 seconds on every further failure) and runs the request of the ad on
// screen from the SDK's display and hide events.
#pragma once

#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/AdRequest.h"
#include "ads/AdType.h"
#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"
#include "platform/services/AdTypes.h"

class IAdMediation;

namespace DrovaneGames::DrovaneAds {

class IAdAnalytic;

template <typename AdInterface>
class AppLovinFullscreenAd : public Component, public AdInterface {
public:
    // Once the SDK is initialised: listens to the unit's events and loads the first ad.
    void Init(const std::string& unitId);

    IAdAnalytic* Analytic() const override { return _analytic.Get(); }
    void SetAnalytic(IAdAnalytic* analytic) override { _analytic = analytic; }
    AdCallback& OnAdLoad() override { return _onAdLoad; }
    bool IsLoadAd() const override;

    // The delay before the next load after `failures` failed loads in a row.
    static double RetryDelaySeconds(int failures);

protected:
    AppLovinFullscreenAd(AdFormat format, AdType type) : _format(format), _type(type) {}
    // Remembers the request and shows the ad when one is loaded.
    bool TryShow(std::shared_ptr<AdRequest> request);
    const std::shared_ptr<AdRequest>& Request() const { return _request; }
    // Whether an SDK event (an AdInfo or an AdError) is about this unit.
    template <typename SdkEvent>
    bool IsThisUnit(const SdkEvent& info) const {
        return info.format == _format && info.unitId == _unitId;
    }
    SdkSubscriptions& Subscriptions() { return _subscriptions; }
    IAdMediation& Sdk() const;

private:
    void LoadAd();
    Routine LoadAfter(double seconds);
    void Loaded();
    void LoadFailed();
    void Displayed();
    void DisplayFailed();
    void Hidden(const AdInfo& info);

    AdFormat _format;
    AdType _type;
    std::string _unitId;
    Ref<IAdAnalytic> _analytic;
    AdCallback _onAdLoad;
    std::shared_ptr<AdRequest> _request;
    int _retryAttempt = 0;
    SdkSubscriptions _subscriptions;
};

}  // namespace DrovaneGames::DrovaneAds
