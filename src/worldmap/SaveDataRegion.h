// The stored record of one region: owner changes against the authored map and the per-province
// counters. Only what changes during play is kept here.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct ProvinceChange {
    int32_t PovinceID = 0;
    int32_t FractionId = -1;
};

struct SaveDataRegion {
    std::vector<ProvinceChange> ProvChanges;
    std::vector<int32_t> ProvPower;
    std::vector<int32_t> ProvIncome;
    std::vector<int32_t> ProvinceZombieDeffence;
    bool IsDirty = false;
};

void to_json(nlohmann::json& j, const ProvinceChange& change);
void from_json(const nlohmann::json& j, ProvinceChange& change);
void to_json(nlohmann::json& j, const SaveDataRegion& record);
void from_json(const nlohmann::json& j, SaveDataRegion& record);
