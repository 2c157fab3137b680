/*
 * Maps each ad outcome to the fixed text used in reports, with one case per enumerator and no
 * default label.
 */
#include "ads/AdResult.h"

namespace DrovaneGames::DrovaneAds {

std::string ToString(AdResult result) {
    switch (result) {
        case AdResult::empty:
            return "empty";
        case AdResult::success:
            return "success";
        case AdResult::not_available:
            return "not_available";
        case AdResult::waited:
            return "waited";
        case AdResult::start:
            return "start";
        case AdResult::watched:
            return "watched";
        case AdResult::clicked:
            return "clicked";
        case AdResult::canceled:
            return "canceled";
    }
    // Reached only by a value outside the enumerators, such as 9 cast to the enum.
    return "empty";
}

}  // namespace DrovaneGames::DrovaneAds
