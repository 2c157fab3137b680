/*
 * Reads the ad switches and identifiers from two data assets, checks the identifiers' shape and
 * passes some on to the services. Load() only warns about a malformed value and still returns it
 * as read, so callers cannot take the format for granted. ConfigureServices() copies from the
 * filled settings, so it belongs after Load().
 */
#include "ads/AdsSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace DrovaneGames::DrovaneAds {

namespace {
constexpr size_t c_sdkKeyLength = 86;
constexpr size_t c_unitIdLength = 16;

bool IsUnitId(const std::string& id) {
    // The length test also rejects an empty id, which all_of alone would accept. The unsigned char
    // parameter matters because isxdigit is undefined for negative values.
    return id.size() == c_unitIdLength &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

void CheckUnitId(const char* setting, const std::string& id) {
    if (!IsUnitId(id))
        Log::Warning(std::string("Ad setting ") + setting + " is not 16 hexadecimal digits");
}

// The environment variable wins over the asset; one that is set but empty counts as unset.
std::string ReadSdkKey(const nlohmann::json& settings) {
    if (const char* fromEnvironment = std::getenv(AdsSettings::SdkKeyVariable);
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return settings.value("SdkKey", "");
}
}  // namespace

AdsSettings AdsSettings::Load() {
    const nlohmann::json& switches = Resources::Load("Data/ads");
    const nlohmann::json& ids = Resources::Load("Data/ads-settings");
    AdsSettings s;
    // Each switch passes its current value as the fallback, so a key absent from the asset keeps
    // the default declared in the struct.
    s.Adapter = switches.value("Adapter", s.Adapter);
    s.LateInit = switches.value("LateInit", s.LateInit);
    s.AllowAutoInit = switches.value("AllowAutoInit", s.AllowAutoInit);
    s.UseInterstitial = switches.value("UseInterstitial", s.UseInterstitial);
    s.UseRewarded = switches.value("UseRewarded", s.UseRewarded);
    s.UseBanner = switches.value("UseBanner", s.UseBanner);
    s.AllowCrossAd = switches.value("AllowCrossAd", s.AllowCrossAd);
    s.AllowInterstitialLongLoad =
        switches.value("AllowInterstitialLongLoad", s.AllowInterstitialLongLoad);
    s.AllowRewadedLongLoad = switches.value("AllowRewadedLongLoad", s.AllowRewadedLongLoad);
    s.SdkKey = ReadSdkKey(ids);
    // An absent id becomes empty and is then reported by the checks below.
    s.RewardedUnitId = ids.value("RewardedUnitId", "");
    s.InterstitialUnitId = ids.value("InterstitialUnitId", "");
    s.BannerUnitId = ids.value("BannerUnitId", "");
    if (s.SdkKey.size() != c_sdkKeyLength)
        Log::Warning("Ad setting SdkKey is not 86 characters long");
    CheckUnitId("RewardedUnitId", s.RewardedUnitId);
    CheckUnitId("InterstitialUnitId", s.InterstitialUnitId);
    CheckUnitId("BannerUnitId", s.BannerUnitId);
    return s;
}

void AdsSettings::ConfigureServices(ServiceSettings& services) const {
    // Set before the adapter check, so the key is handed over with either adapter.
    services.publisher.sdkKey = SdkKey;
    // With the direct adapter the kit keeps no units loaded: two loaders of one unit would each
    // retry its failures on their own schedule.
    if (Adapter != "Hexafold") return;
    services.publisher.rewardedUnitId = RewardedUnitId;
    services.publisher.interstitialUnitId = InterstitialUnitId;
}

}  // namespace DrovaneGames::DrovaneAds
