// The designer's values of the player services: when the rate-us window asks, the store page,
// and the addresses of the link buttons.
#pragma once

#include <string>

struct PlayerServicesSettings {
    static constexpr const char* c_asset = "Data/services";

    int RateUsMinLevel = 4;
    double RateUsDaysBetweenShows = 3;
    int StoreReviewFromStars = 4;
    std::string StorePageAddress;
    std::string PrivacyPolicyAddress;
    std::string TermsOfUseAddress;

    static PlayerServicesSettings Load();
};
