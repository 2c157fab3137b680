// Test doubles for the components an adapter adds to the ad manager's object: each records
// what the manager asked of it and lets the test decide what is loaded and when an ad ends.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/IAdAdapter.h"
#include "ads/IAdAnalytic.h"
#include "ads/IAdInterstitial.h"
#include "ads/IAdRewarded.h"
#include "platform/core/Component.h"

namespace AdFakes {
using namespace DrovaneGames::DrovaneAds;

class FakeAnalytic final : public Component, public IAdAnalytic {
public:
    bool ConnectionStatus() const override { return true; }
    void VideoAdsAvailable(AdType, const std::string& placement, AdResult result) override {
        lines.push_back("available " + placement + " " + ToString(result));
    }
    void VideoAdsStarted(AdType, const std::string&, AdResult) override {}
    void VideoAdsWatch(AdType, const std::string&, AdResult, const AdRevenue&) override {}
    std::vector<std::string> lines;
};

// A full-screen ad: shows when loaded and keeps the request until the test ends the ad.
template <typename Interface>
class FakeFullscreen : public Component, public Interface {
public:
    IAdAnalytic* Analytic() const override { return nullptr; }
    void SetAnalytic(IAdAnalytic*) override {}
    AdCallback& OnAdLoad() override { return onAdLoad; }
    bool IsLoadAd() const override { return loaded; }

    // The next ad has loaded.
    void Load() {
        loaded = true;
        onAdLoad.Invoke();
    }
    // The ad on screen ends; a rewarded one grants its reward first.
    void Finish(bool rewarded) {
        auto request = std::exchange(showing, nullptr);
        if (rewarded) request->OnReward.Invoke();
        request->OnClose.Invoke();
    }

    bool loaded = false;
    bool refuse = false;  // reports loaded but fails to show
    std::shared_ptr<AdRequest> showing;
    std::vector<std::string> shown;  // placements, in order

protected:
    bool TryShow(std::shared_ptr<AdRequest> request) {
        if (!loaded || refuse) return false;
        loaded = false;
        showing = request;
        shown.push_back(request->PlacementName);
        request->OnDisplay.Invoke();
        return true;
    }

    AdCallback onAdLoad;
};

class FakeRewarded final : public FakeFullscreen<IAdRewarded> {
public:
    bool TryCallRewarded(std::shared_ptr<AdRequest> request) override { return TryShow(request); }
};

class FakeInterstitial final : public FakeFullscreen<IAdInterstitial> {
public:
    bool TryCallInterstitial(std::shared_ptr<AdRequest> request) override {
        return TryShow(request);
    }
};

class FakeAdapter final : public Component, public IAdAdapter {
public:
    void Init() override { ++inits; }
    void CallDebug() override { ++debugCalls; }
    bool IsInterstitialLoaded() const override {
        auto* ad = GetComponent<FakeInterstitial>();
        return ad && ad->loaded;
    }
    bool IsRewardedLoaded() const override {
        auto* ad = GetComponent<FakeRewarded>();
        return ad && ad->loaded;
    }
    int inits = 0;
    int debugCalls = 0;
};
}  // namespace AdFakes
