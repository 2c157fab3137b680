// The debug console's ad commands: "ad.use" switches every kind of ad on or off, "ad.debug" opens
// the ad SDK's mediation debugger. Both act on the live ad manager, if there is one.
#pragma once

class DebugConsole;

namespace DrovaneGames::DrovaneAds {

void RegisterAdConsoleCommands(DebugConsole& console);

}  // namespace DrovaneGames::DrovaneAds
