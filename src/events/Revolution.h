// One revolution a revolution event may start: a province of a region that rises for a country.
#pragma once

#include "platform/core/Ref.h"
#include "worldmap/model/Province.h"

class Region;
struct Fraction;

struct Revolution {
    int ToFraction = -1;
    Ref<Region> PlaceRegion;
    int PlaceProvince = 0;

    // The rising province; null when the region or the index is gone.
    ProvincePtr GetProvince() const;
    // The country it rises for; null when there is no such fraction.
    Fraction* GetFraction() const;
};
