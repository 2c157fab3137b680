/*
 * Copies the settings asset into a PlayerServicesSettings field by field. Each field is required:
 * a missing key or a value that does not convert throws, so the defaults in the struct do not fill
 * gaps in the asset.
 */
#include "services/PlayerServicesSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"

PlayerServicesSettings PlayerServicesSettings::Load() {
    try {
        const nlohmann::json& data = Resources::Load(c_asset);
        PlayerServicesSettings s;
        const nlohmann::json& rateUs = data.at("RateUs");
        s.RateUsMinLevel = rateUs.at("MinLevel").get<int>();
        s.RateUsDaysBetweenShows = rateUs.at("DaysBetweenShows").get<double>();
        s.StoreReviewFromStars = rateUs.at("StoreReviewFromStars").get<int>();
        s.StorePageAddress = data.at("StorePageAddress").get<std::string>();
        const nlohmann::json& links = data.at("Links");
        s.PrivacyPolicyAddress = links.at("PrivacyPolicy").get<std::string>();
        s.TermsOfUseAddress = links.at("TermsOfUse").get<std::string>();
        return s;
    } catch (const nlohmann::json::exception& e) {
        // Keeps the JSON library's message for the designer; errors of other types pass through
        // unchanged.
        throw GameError(std::string("The player services settings are damaged: ") + e.what());
    }
}
