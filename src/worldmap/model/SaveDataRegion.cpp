#include "worldmap/model/SaveDataRegion.h"

#include <nlohmann/json.hpp>

namespace {
template <typename T>
void ReadIfPresent(const nlohmann::json& j, const char* key, T& out) {
    if (const auto it = j.find(key); it != j.end()) it->get_to(out);
}
}  // namespace

void to_json(nlohmann::json& j, const ProvinceChange& change) {
    j = {{"PovinceID", change.PovinceID}, {"FractionId", change.FractionId}};
}

void from_json(const nlohmann::json& j, ProvinceChange& change) {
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
    ReadIfPresent(j, "ProvChanges", record.ProvChanges);
    ReadIfPresent(j, "ProvPower", record.ProvPower);
    ReadIfPresent(j, "ProvIncome", record.ProvIncome);
    ReadIfPresent(j, "ProvinceZombieDeffence", record.ProvinceZombieDeffence);
    ReadIfPresent(j, "IsDirty", record.IsDirty);
}
