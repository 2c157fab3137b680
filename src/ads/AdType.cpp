/*
 * Turns an ad kind into its report text; a value outside the enumerators, such as 3, reads as
 * "rewarded".
 */
#include "ads/AdType.h"

namespace DrovaneGames::DrovaneAds {

std::string ToString(AdType type) {
    switch (type) {
        case AdType::interstitial:
            return "interstitial";
        case AdType::rewarded:
            return "rewarded";
        case AdType::banner:
            return "banner";
    }
    return "rewarded";
}

}  // namespace DrovaneGames::DrovaneAds
