// The kinds of ad the game knows; only rewarded ones are ever shown to the player.
#pragma once

#include <string>

namespace DrovaneGames::DrovaneAds {

enum class AdType { interstitial = 0, rewarded = 1, banner = 2 };

// The member's name ("rewarded"), as analytics reports carry it.
std::string ToString(AdType type);

}  // namespace DrovaneGames::DrovaneAds
