/*
 * Reads the map events' settings from their data asset and answers price lookups. Load starts from
 * the struct's defaults and overwrites only what the asset provides.
 */
#include "events/MapEventSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/JsonReader.h"

int MapEventSettings::CostOf(const std::string& event) const {
    const auto it = Costs.find(event);
    return it == Costs.end() ? 0 : it->second;
}

MapEventSettings MapEventSettings::Load() {
    const nlohmann::json& data = Resources::Load("Data/events");
    MapEventSettings s;
    s.EventPool = data.value("EventPool", s.EventPool);
    // Only events named in the pool get a price, so the pool has to be read first. An event
    // without an object of its own stays out of Costs, and CostOf then answers 0.
    for (const std::string& event : s.EventPool)
        if (data.contains(event) && data.at(event).is_object())
            s.Costs[event] = JsonReader::WholeOr(data.at(event), "Cost", 0);
    if (data.contains("NukeTagColor")) {
        const auto rgba = data.at("NukeTagColor").get<std::vector<float>>();
        // A colour with any number of components other than four is ignored and the default stays.
        if (rgba.size() == 4) s.NukeTagColor = {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    for (const nlohmann::json& entry : data.value("Revolutions", nlohmann::json::array()))
        s.Revolutions.push_back({JsonReader::WholeOr(entry, "ToFraction", -1),
                                 entry.value("PlaceRegion", ""),
                                 JsonReader::WholeOr(entry, "PlaceProvince", 0)});
    return s;
}
