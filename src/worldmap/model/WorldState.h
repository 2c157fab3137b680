// The live world of the loaded map: the fraction list and the regions. The campaign controller
// is the one that holds them and registers itself as current when it wakes; the model and every
// floor above it read the live world here without knowing the campaign.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/Region.h"

class WorldState : public Component {
public:
    // The player is always the first fraction of the list.
    static constexpr int c_playerFraction = 0;

    // Null while no map is loaded.
    static inline Ref<WorldState> Current;

    // The index is the fraction id; the viking fraction is appended at the campaign start.
    std::vector<Fraction> Fractions;
    std::vector<Ref<Region>> Regions;

    // The player's provinces on the live map; 0 while no map is loaded.
    static int PlayerProvinceCount();

    // Whether `id` names a fraction of the list.
    bool IsFractionId(int id) const { return id >= 0 && size_t(id) < Fractions.size(); }
    // The colour of a fraction's territory; white for nobody.
    Color BodyColor(int fraction) const;
    // The province's territory takes its owner's colour (nothing while it has no sprite).
    void Paint(const Province& province, int fraction) const;
};
