// The ad manager: one for the whole run, created in the boot scene. Features hand it a request
// for a rewarded ad; it asks the adapter on its own object to show one, substitutes an
// interstitial or waits on a loading screen when none is ready, and otherwise closes the request
// without reward. Interstitials and banners are never shown to the player.
#pragma once

#include <memory>

#include "ads/AdRequest.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SceneObject;

namespace DrovaneGames::DrovaneAds {

class IAdAdapter;
class IAdAnalytic;
class IAdBanner;
class IAdInterstitial;
class IAdRewarded;
struct AdsSettings;

class AdsWork final : public Component {
public:
    // The single live manager.
    static inline Ref<AdsWork> Manager;

    // Switches set in the scene.
    bool LateInit = false;
    bool UseInterstitial = false;
    bool UseRewarded = true;
    bool UseBanner = false;
    bool AllowCrossAd = false;
    bool AllowInterstitialLongLoad = false;
    bool AllowRewadedLongLoad = true;

    // Takes the switches of the ad settings, as the scene sets them before the manager wakes.
    void Configure(const AdsSettings& settings);
    // The overlay shown while a rewarded ad loads; its close button calls CloseLoading.
    void SetLoadingScreen(SceneObject* loadingScreen) { _loadingScreen = loadingScreen; }

    void Init();
    bool IsInit() const { return _isInit; }

    void CallReward(std::shared_ptr<AdRequest> request);
    // Resolves the request at once: its close callback has run when this returns.
    void CallInterstitial(std::shared_ptr<AdRequest> request);
    bool IsRewardLoaded() const;
    bool IsInterstitialLoaded() const;
    // A banner is never opened; one that is open is hidden.
    void SetBannerStatus(bool status);
    // The player gave up waiting for a rewarded ad to load.
    void CloseLoading();
    // Opens the ad SDK's mediation debugger.
    void CallDebug();

    const std::shared_ptr<AdRequest>& CurrentAd() const { return _currentAd; }
    // Throws "Current ad request not null" when a request is held and another one is given.
    void SetCurrentAd(std::shared_ptr<AdRequest> request);
    const std::shared_ptr<AdRequest>& EndLevelAd() const { return _endLevelAd; }

private:
    void Awake() override;
    Routine InitAfterDelay();
    void FindAdComponents();
    void TakeRequest(const std::shared_ptr<AdRequest>& request);
    bool TrySubstitute(const std::shared_ptr<AdRequest>& request);
    void WaitForLoad(const std::shared_ptr<AdRequest>& request);
    void CloseWithoutReward(const std::shared_ptr<AdRequest>& request);
    void ShowLoadingScreen(bool show);

    Ref<SceneObject> _loadingScreen;
    Ref<IAdAdapter> _adAdapter;
    Ref<IAdInterstitial> _adInterstitial;
    Ref<IAdRewarded> _adRewarded;
    Ref<IAdBanner> _adBanner;
    Ref<IAdAnalytic> _adAnalytic;
    std::shared_ptr<AdRequest> _endLevelAd;
    bool _isInit = false;
    bool _allowAutoInit = true;
    std::shared_ptr<AdRequest> _currentAd;
};

}  // namespace DrovaneGames::DrovaneAds
