// The designer's values of the map events, read from the "Data/events" data asset: the event
// pool in order, each event's price, the nuke target's highlight and the revolutions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct MapEventSettings {
    struct RevolutionPlace {
        int ToFraction = -1;
        std::string PlaceRegion;
        int PlaceProvince = 0;
    };

    std::vector<std::string> EventPool;
    std::map<std::string, int> Costs;  // by event name
    Color NukeTagColor{0.2f, 0.2f, 0.2f, 0};
    std::vector<RevolutionPlace> Revolutions;

    // The price of the event named so; 0 for one the asset does not price.
    int CostOf(const std::string& event) const;

    // GameError when the asset is missing; a value it lacks keeps the default above.
    static MapEventSettings Load();
};
