// The last outcome of an ad request, as the adapters record it and the analytics report it.
#pragma once

#include <string>

namespace DrovaneGames::DrovaneAds {

enum class AdResult {
    empty = 0,
    success = 1,
    not_available = 2,
    waited = 3,
    start = 4,
    watched = 5,
    clicked = 6,
    canceled = 7
};

// The member's name ("watched"), as analytics reports carry it.
std::string ToString(AdResult result);

}  // namespace DrovaneGames::DrovaneAds
