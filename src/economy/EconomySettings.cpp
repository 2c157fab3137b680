/*
 * Turns the "Data/economy" JSON into one filled settings value and answers which upgrade buttons
 * may take an ad. Load either returns a complete value or throws, so a caller never holds
 * half-read settings.
 */
#include "economy/EconomySettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

namespace {
// Needs at least four numbers, passed to Color in array order; a shorter array throws from at(),
// and Load reports it.
Color ColorFrom(const nlohmann::json& rgba) {
    return {rgba.at(0).get<float>(), rgba.at(1).get<float>(), rgba.at(2).get<float>(),
            rgba.at(3).get<float>()};
}
}  // namespace

bool EconomySettings::UseAd(const std::string& upgradeCode) const {
    // Uses find rather than operator[], because the method is const and a lookup must not add a
    // code.
    const auto it = UpgradeButtonsUseAd.find(upgradeCode);
    return it != UpgradeButtonsUseAd.end() && it->second;
}

EconomySettings EconomySettings::Load() {
    try {
        const nlohmann::json& data = Resources::Load("Data/economy");
        EconomySettings s;
        s.UpgradeButtonsUseAd = data.at("UpgradeButtonsUseAd").get<std::map<std::string, bool>>();
        s.BuyColor = ColorFrom(data.at("BuyColor"));
        s.AdsColor = ColorFrom(data.at("AdsColor"));
        s.NoMoneyColor = ColorFrom(data.at("NoMoneyColor"));
        s.ProvinceTagColor = ColorFrom(data.at("ProvinceTagColor"));
        s.ProvinceMarkersFromLevel = JsonReader::WholeAt<int>(data, "ProvinceMarkersFromLevel");
        s.WinMultipliers = JsonReader::WholeList<int>(data, "WinMultipliers");
        s.GiftCountToTake = JsonReader::WholeAt<int>(data, "GiftCountToTake");
        s.GiftLevelOffset = JsonReader::WholeAt<int>(data, "GiftLevelOffset");
        s.GiftPopUps = data.at("GiftPopUps").get<std::vector<std::string>>();
        s.GiftExtraPopUp = data.at("GiftExtraPopUp").get<std::string>();
        s.GiftOpenElementColor = ColorFrom(data.at("GiftOpenElementColor"));
        return s;
    } catch (const nlohmann::json::exception& e) {
        // Only JSON errors are rewrapped here; an exception of another type leaves Load as it was
        // thrown.
        throw GameError(std::string("The economy settings do not read: ") + e.what());
    }
}
