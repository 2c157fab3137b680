// One row of the balance table: how aggressive and how fast the enemy is on a level, and how
// many unowned provinces may turn viking.
#pragma once

#include <nlohmann/json_fwd.hpp>

struct LevelBalanceSave {
    float EnemyAgression = 0;
    float EnemyToPlayerAgression = 0;
    float EnemyReaction = 3;
    int EnemyStartUnits = 0;
    float EnemyGrowValue = 1;
    int EnemyCount = 0;
    bool CanKillPlayer = false;
};

// A missing field keeps its default.
void from_json(const nlohmann::json& j, LevelBalanceSave& row);
