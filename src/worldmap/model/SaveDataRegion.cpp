#include "worldmap/model/SaveDataRegion.h"

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

using nlohmann::json;

namespace {
// The layout written now. 1: records of the first builds, which carry no "Layout" and may hold
// several pairs for one province. 2: one pair per province.
constexpr int c_layout = 2;

void Dropped(const std::string& what) {
    Log::Warning("A stored region record has " + what + "; dropped it and kept the rest");
}

std::optional<ProvinceChange> Change(const json& pair) {
    if (!pair.is_object() || !pair.contains("PovinceID") || !pair.contains("FractionId"))
        return std::nullopt;
    const auto province = JsonReader::TryWhole<int32_t>(pair["PovinceID"]),
               fraction = JsonReader::TryWhole<int32_t>(pair["FractionId"]);
    if (!province || !fraction) return std::nullopt;
    return ProvinceChange{*province, *fraction};
}

void ReadChanges(const json& list, std::vector<ProvinceChange>& out) {
    if (!list.is_array()) return Dropped("\"ProvChanges\" that is not a list");
    for (const json& pair : list) {
        if (const auto change = Change(pair))
            out.push_back(*change);
        else
            Dropped("an owner change that does not read (" + pair.dump() + ")");
    }
}

// A damaged counter reads as 0, the start value, so the others keep their provinces.
void ReadCounters(const json& list, const char* key, std::vector<int32_t>& out) {
    if (!list.is_array()) return Dropped(std::string("\"") + key + "\" that is not a list");
    for (const json& value : list) {
        const auto counter = JsonReader::TryWhole<int32_t>(value);
        if (!counter) Dropped(std::string("a \"") + key + "\" counter that does not read");
        out.push_back(counter.value_or(0));
    }
}

// Pairs are replayed in order, so the last pair of a province is its owner: that one stays, in
// the place of the province's first pair, which is the one later changes update.
bool RemoveDuplicatePairs(std::vector<ProvinceChange>& changes) {
    std::map<int32_t, int32_t> lastOwner;
    for (const ProvinceChange& change : changes) lastOwner[change.PovinceID] = change.FractionId;
    std::vector<ProvinceChange> unique;
    for (const ProvinceChange& change : changes) {
        const auto it = lastOwner.find(change.PovinceID);
        if (it == lastOwner.end()) continue;
        unique.push_back({change.PovinceID, it->second});
        lastOwner.erase(it);
    }
    const bool removed = unique.size() != changes.size();
    changes = std::move(unique);
    return removed;
}
}  // namespace

void to_json(json& j, const ProvinceChange& change) {
    j = {{"PovinceID", change.PovinceID}, {"FractionId", change.FractionId}};
}

void from_json(const json& j, ProvinceChange& change) {
    change.PovinceID = JsonReader::WholeAt<int>(j, "PovinceID");
    change.FractionId = JsonReader::WholeAt<int>(j, "FractionId");
}

void to_json(json& j, const SaveDataRegion& record) {
    j = {{"Layout", c_layout},
         {"ProvChanges", record.ProvChanges},
         {"ProvPower", record.ProvPower},
         {"ProvIncome", record.ProvIncome},
         {"ProvinceZombieDeffence", record.ProvinceZombieDeffence},
         {"IsDirty", record.IsDirty}};
}

// Keeps every field that reads and drops only the damaged ones, so one bad value never costs
// the region its owner changes; then brings an older layout up to date, one step at a time.
void from_json(const json& j, SaveDataRegion& record) {
    if (!j.is_object()) throw json::type_error::create(302, "a region record is an object", &j);
    if (const auto it = j.find("ProvChanges"); it != j.end()) ReadChanges(*it, record.ProvChanges);
    for (auto [key, counters] :
         {std::pair{"ProvPower", &record.ProvPower}, std::pair{"ProvIncome", &record.ProvIncome},
          std::pair{"ProvinceZombieDeffence", &record.ProvinceZombieDeffence}})
        if (const auto it = j.find(key); it != j.end()) ReadCounters(*it, key, *counters);
    if (const auto it = j.find("IsDirty"); it != j.end()) {
        if (it->is_boolean())
            record.IsDirty = it->get<bool>();
        else
            Dropped("an \"IsDirty\" that is not a bool");
    }

    int layout = JsonReader::TryWhole<int32_t>(j.value("Layout", json(1))).value_or(1);
    if (layout < 2) {
        RemoveDuplicatePairs(record.ProvChanges);
        layout = 2;
    }
    if (RemoveDuplicatePairs(record.ProvChanges)) Dropped("several owner changes for one province");
}
