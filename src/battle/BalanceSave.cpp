/*
 * Reads the balance table from the battle data and refuses an empty one, so callers of Load can
 * rely on a first row.
 */
#include "battle/BalanceSave.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"

BalanceSave BalanceSave::Load() {
    const BalanceSave table = Resources::Load("Data/battle").at("BalanceSave").get<BalanceSave>();
    if (table.Levels.empty()) throw GameError("The balance table has no rows");
    return table;
}

void from_json(const nlohmann::json& j, BalanceSave& table) {
    j.at("Levels").get_to(table.Levels);
}
