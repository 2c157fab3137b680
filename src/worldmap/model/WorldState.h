// The live world of the loaded map: the fraction list and the regions. The campaign controller
// is the one that holds them and registers itself as current when it wakes; the model and every
// floor above it read the live world here without knowing the campaign.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/Region.h"

class WorldState : public Component {
public:
    // Null while no map is loaded.
    static inline Ref<WorldState> Current;

    // The index is the fraction id; the viking fraction is appended at the campaign start.
    std::vector<Fraction> Fractions;
    std::vector<Ref<Region>> Regions;
};
