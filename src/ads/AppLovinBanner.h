// The banner of the direct adapter.
#pragma once

#include "ads/SdkBanner.h"

namespace DrovaneGames::DrovaneAds {

class AppLovinBanner final : public SdkBanner {};

}  // namespace DrovaneGames::DrovaneAds
