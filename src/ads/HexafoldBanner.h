// The banner of the publisher-kit adapter.
#pragma once

#include "ads/SdkBanner.h"

namespace DrovaneGames::DrovaneAds {

class HexafoldBanner final : public SdkBanner {};

}  // namespace DrovaneGames::DrovaneAds
