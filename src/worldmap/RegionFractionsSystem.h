// The campaign controller of the world map: owns the fraction list and the regions. A stand-in
// holding what the battle calls; the campaign start, the attack flow and the conquest come with
// the world-map work.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "worldmap/Fraction.h"
#include "worldmap/Region.h"

class RegionFractionsSystem final : public Component {
public:
    static inline Ref<RegionFractionsSystem> Instance;

    std::vector<Fraction> Fractions;
    std::vector<Ref<Region>> Regions;

    // Hands the player's frontier inside `region` to `to`; does nothing until the conquest lands.
    void TakeRegion(Region& region, Fraction& to);

    void Awake() override { Instance = this; }
};
