/*
 * Reads the designer values from the JSON asset that also holds the box library, and turns any
 * JSON error into a GameError.
 */
#include "lootboxes/LootBoxSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

LootBoxSettings LootBoxSettings::Load() {
    try {
        const nlohmann::json& data = Resources::Load(c_dataAsset);
        // Every value is required: a missing key makes at() throw, so the defaults in the struct
        // never fill a gap in the asset.
        LootBoxSettings s;
        s.ShelfCapacity = JsonReader::WholeAt<int>(data, "ShelfCapacity");
        s.OfferedBox = data.at("OfferedBox").get<std::string>();
        s.OpenFirstChestForFree = data.at("OpenFirstChestForFree").get<bool>();
        s.OfferEveryWonBattles = JsonReader::WholeAt<int>(data, "OfferEveryWonBattles");
        const nlohmann::json& tiers = data.at("DefaultRewardTiers");
        s.CommonRewards = tiers.at("Common").get<std::vector<std::string>>();
        s.RareRewards = tiers.at("Rare").get<std::vector<std::string>>();
        s.LegendaryRewards = tiers.at("Legendary").get<std::vector<std::string>>();
        return s;
    } catch (const nlohmann::json::exception& e) {
        // Callers need to handle only GameError; the JSON library's message is kept to point at
        // the bad key or type.
        throw GameError(std::string("The loot box settings are damaged: ") + e.what());
    }
}
