// The size measure of a region: the spread of its provinces plus its extra size and a margin.
// Sizes the battle's nodes and frames the map camera.
#pragma once

#include "platform/core/Math.h"

class Region;

class RegionHelper {
public:
    static Vector3 GetRegionSize(const Region& region);
};
