// What one shown ad earned, as reported to analytics.
#pragma once

#include <string>

namespace DrovaneGames::DrovaneAds {

struct AdRevenue {
    double Revenue = 0;
    std::string Currency = "USD";
};

}  // namespace DrovaneGames::DrovaneAds
