/*
 * Fills one balance row from its JSON object. Each field passes its present value as the fallback,
 * so a row without EnemyGrowValue keeps the value it had before the read.
 */
#include "battle/LevelBalanceSave.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

void from_json(const nlohmann::json& j, LevelBalanceSave& row) {
    row.EnemyAgression = j.value("EnemyAgression", row.EnemyAgression);
    row.EnemyToPlayerAgression = j.value("EnemyToPlayerAgression", row.EnemyToPlayerAgression);
    row.EnemyReaction = j.value("EnemyReaction", row.EnemyReaction);
    row.EnemyStartUnits = JsonReader::WholeOr(j, "EnemyStartUnits", row.EnemyStartUnits);
    row.EnemyGrowValue = j.value("EnemyGrowValue", row.EnemyGrowValue);
    row.EnemyCount = JsonReader::WholeOr(j, "EnemyCount", row.EnemyCount);
    row.CanKillPlayer = j.value("CanKillPlayer", row.CanKillPlayer);
}
