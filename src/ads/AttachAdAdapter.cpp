/*
 * Picks the adapter class by name and configures it right after adding it, so its settings are in
 * place before the manager's Init calls the adapter.
 */
#include "ads/AttachAdAdapter.h"

#include "ads/AdsSettings.h"
#include "ads/AppLovinAdapter.h"
#include "ads/HexafoldSDKAdapter.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace DrovaneGames::DrovaneAds {

bool AttachAdAdapter(SceneObject& adsWorkObject, const AdsSettings& settings) {
    // Names are compared exactly, including case: "applovin" matches neither branch and ends in
    // the error below.
    if (settings.Adapter == "Hexafold") {
        adsWorkObject.AddComponent<HexafoldSDKAdapter>().Configure(settings);
        return true;
    }
    if (settings.Adapter == "AppLovin") {
        adsWorkObject.AddComponent<AppLovinAdapter>().Configure(settings);
        return true;
    }
    Log::Error("Unknown ad adapter \"" + settings.Adapter + "\" in the ad settings");
    return false;
}

}  // namespace DrovaneGames::DrovaneAds
