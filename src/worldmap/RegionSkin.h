// A named painter kept as data for dressing a whole region by hand while authoring the map.
#pragma once

#include <string>

#include "skins/catalogue/FractionComplect.h"

struct RegionSkin {
    std::string Name;
    FractionComplectPtr Complect;
};
