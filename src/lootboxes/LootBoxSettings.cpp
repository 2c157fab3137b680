#include "lootboxes/LootBoxSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"

LootBoxSettings LootBoxSettings::Load() {
    try {
        const nlohmann::json& data = Resources::Load(c_dataAsset);
        LootBoxSettings s;
        s.ShelfCapacity = data.at("ShelfCapacity").get<int>();
        s.OfferedBox = data.at("OfferedBox").get<std::string>();
        s.OpenFirstChestForFree = data.at("OpenFirstChestForFree").get<bool>();
        s.OfferEveryWonBattles = data.at("OfferEveryWonBattles").get<int>();
        const nlohmann::json& tiers = data.at("DefaultRewardTiers");
        s.CommonRewards = tiers.at("Common").get<std::vector<std::string>>();
        s.RareRewards = tiers.at("Rare").get<std::vector<std::string>>();
        s.LegendaryRewards = tiers.at("Legendary").get<std::vector<std::string>>();
        return s;
    } catch (const nlohmann::json::exception& e) {
        throw GameError(std::string("The loot box settings are damaged: ") + e.what());
    }
}
