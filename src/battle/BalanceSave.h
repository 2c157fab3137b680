// The balance table: one row per level, repeating past its end. Authored data in
// Data/battle.json.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/LevelBalanceSave.h"

struct BalanceSave {
    std::vector<LevelBalanceSave> Levels;

    // The table of Data/battle.json. Throws GameError when it is missing or holds no row.
    static BalanceSave Load();
};

void from_json(const nlohmann::json& j, BalanceSave& table);
