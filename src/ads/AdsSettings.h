// The ad layer's settings: which adapter the boot scene attaches, the ad manager's switches,
// the SDK key and the ad unit identifiers, read from the "Data/ads" and "Data/ads-settings"
// data assets.
#pragma once

#include <string>

struct ServiceSettings;

namespace DrovaneGames::DrovaneAds {

struct AdsSettings {
    std::string Adapter = "Hexafold";  // "Hexafold" (publisher kit) or "AppLovin" (direct)
    bool LateInit = false;
    bool AllowAutoInit = true;
    bool UseInterstitial = false;
    bool UseRewarded = true;
    bool UseBanner = false;
    bool AllowCrossAd = false;
    bool AllowInterstitialLongLoad = false;
    bool AllowRewadedLongLoad = true;

    // A secret of the publisher's account: kept out of the log.
    std::string SdkKey;
    std::string RewardedUnitId;
    std::string InterstitialUnitId;
    std::string BannerUnitId;

    // The environment variable through which a release build supplies its own SDK key.
    static constexpr const char* SdkKeyVariable = "BORDERFALL_AD_SDK_KEY";

    // Reads both data assets (GameError when one is missing); a malformed key or unit id is
    // logged as a warning, naming the setting but never showing the key.
    static AdsSettings Load();

    // Gives the publisher's kit the SDK key, and with the publisher adapter also the units it
    // keeps loaded.
    void ConfigureServices(ServiceSettings& services) const;
};

}  // namespace DrovaneGames::DrovaneAds
