#include "battle/LevelBalanceSave.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, LevelBalanceSave& row) {
    row.EnemyAgression = j.value("EnemyAgression", row.EnemyAgression);
    row.EnemyToPlayerAgression = j.value("EnemyToPlayerAgression", row.EnemyToPlayerAgression);
    row.EnemyReaction = j.value("EnemyReaction", row.EnemyReaction);
    row.EnemyStartUnits = j.value("EnemyStartUnits", row.EnemyStartUnits);
    row.EnemyGrowValue = j.value("EnemyGrowValue", row.EnemyGrowValue);
    row.EnemyCount = j.value("EnemyCount", row.EnemyCount);
    row.CanKillPlayer = j.value("CanKillPlayer", row.CanKillPlayer);
}
