/*
 * Overlays the asset's AI turn values on the struct's defaults.
 */
#include "worldmap/WorldAiSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"

WorldAiSettings WorldAiSettings::Load() {
    const nlohmann::json& data = Resources::Load("Data/worldmap");
    WorldAiSettings s;
    if (!data.contains("AiTurn")) return s;
    const nlohmann::json& turn = data.at("AiTurn");
    // Only an absent key falls back to the default; a value of the wrong type throws.
    s.IncomeUpgradeShare = turn.value("IncomeUpgradeShare", s.IncomeUpgradeShare);
    s.EnemyAttackChance = turn.value("EnemyAttackChance", s.EnemyAttackChance);
    return s;
}
