// What the ad-mediation SDK says about its ads, shared by the SDK interface and the game's ad
// layer.
#pragma once

#include <string>

enum class AdFormat { Rewarded, Interstitial, Banner };

// Whether the SDK's consent dialog applies to this player, as the SDK decides at initialisation.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct AdInfo {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    std::string placement;    // the game's placement name; empty for loads
    std::string networkName;  // the network that filled the ad
    double revenue = 0;       // of this impression, in USD
};

struct AdError {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    std::string message;
};
