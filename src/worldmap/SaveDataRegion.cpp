/*
 * Converts region records to and from JSON; nlohmann/json finds these overloads by argument type,
 * so the ProvinceChange pair also serves the list inside each record.
 */
#include "worldmap/SaveDataRegion.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const ProvinceChange& change) {
    j = {{"PovinceID", change.PovinceID}, {"FractionId", change.FractionId}};
}

void from_json(const nlohmann::json& j, ProvinceChange& change) {
    // The key's spelling must match the one to_json writes, or at() throws.
    j.at("PovinceID").get_to(change.PovinceID);
    j.at("FractionId").get_to(change.FractionId);
}

void to_json(nlohmann::json& j, const SaveDataRegion& record) {
    j = {{"ProvChanges", record.ProvChanges},
         {"ProvPower", record.ProvPower},
         {"ProvIncome", record.ProvIncome},
         {"ProvinceZombieDeffence", record.ProvinceZombieDeffence},
         {"IsDirty", record.IsDirty}};
}

void from_json(const nlohmann::json& j, SaveDataRegion& record) {
    // Fields fill in order, so a missing key throws and leaves the earlier ones already
    // overwritten.
    j.at("ProvChanges").get_to(record.ProvChanges);
    j.at("ProvPower").get_to(record.ProvPower);
    j.at("ProvIncome").get_to(record.ProvIncome);
    j.at("ProvinceZombieDeffence").get_to(record.ProvinceZombieDeffence);
    j.at("IsDirty").get_to(record.IsDirty);
}
