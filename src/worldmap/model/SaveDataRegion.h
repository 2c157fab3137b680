// The stored record of one region: owner changes against the authored map and the per-province
// counters. Only what changes during play is kept here.
//
// Stored form (a save-store record under "<region name>_REGION_SAVE_DATA"):
//   { "Layout": 2, "ProvChanges": [ { "PovinceID": int, "FractionId": int }, ... ],
//     "ProvPower": [int, ...], "ProvIncome": [int, ...], "ProvinceZombieDeffence": [int, ...],
//     "IsDirty": bool }
// ProvChanges holds at most one pair per province index, in the order the provinces first
// changed; the three counter arrays have one entry per province index. A field missing from a
// stored record reads as empty (false), so older records keep their owner changes; a damaged
// field or pair is dropped with a warning and the rest is kept. A record without "Layout" is of
// layout 1, whose pairs may repeat a province: the last pair wins.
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

    // A record that was never read or filled: four empty arrays and not dirty.
    bool IsEmpty() const {
        return ProvChanges.empty() && ProvPower.empty() && ProvIncome.empty() &&
               ProvinceZombieDeffence.empty() && !IsDirty;
    }
};

void to_json(nlohmann::json& j, const ProvinceChange& change);
void from_json(const nlohmann::json& j, ProvinceChange& change);
void to_json(nlohmann::json& j, const SaveDataRegion& record);
void from_json(const nlohmann::json& j, SaveDataRegion& record);
