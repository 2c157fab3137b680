/*
 * Passes banner calls to the ad SDK with the unit id given to Init. Until an id is set, ShowBanner
 * does nothing.
 */
#include "ads/SdkBanner.h"

#include "platform/core/Engine.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/Services.h"

namespace DrovaneGames::DrovaneAds {

IAdMediation& SdkBanner::Sdk() const {
    return *GetEngine().GetServices().ads;
}

bool SdkBanner::IsOpen() const {
    // Asks about the SDK's banner as a whole, not about this unit.
    return Sdk().IsBannerShowing();
}

void SdkBanner::ShowBanner() {
    if (!_unitId.empty()) Sdk().ShowBanner(_unitId);
}

void SdkBanner::HideBanner() {
    Sdk().HideBanner(_unitId);
}

}  // namespace DrovaneGames::DrovaneAds
