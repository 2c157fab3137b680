/*
 * Registers two console commands whose handlers look up the ad manager each time they run, so
 * registration does not need a manager to exist yet.
 */
#include "ads/AdConsoleCommands.h"

#include "ads/AdsWork.h"
#include "platform/services/DebugConsole.h"

namespace DrovaneGames::DrovaneAds {

void RegisterAdConsoleCommands(DebugConsole& console) {
    console.AddBoolCommand("ad.use", "Turn On/Off AD", [](bool use) {
        // Without a manager the switch is dropped, not remembered for later.
        if (!AdsWork::Manager) return;
        AdsWork::Manager->UseBanner = use;
        AdsWork::Manager->UseInterstitial = use;
        AdsWork::Manager->UseRewarded = use;
    });
    console.AddCommand("ad.debug", "Show debug window", [] {
        if (AdsWork::Manager) AdsWork::Manager->CallDebug();
    });
}

}  // namespace DrovaneGames::DrovaneAds
