// Keeps the bases of a battle apart: where provinces lie so close that two balls (with the counts
// drawn on them) would overlap, the bases are pushed apart along the line between them until
// every pair clears, so each reads on its own and takes its own taps.
#pragma once

#include <vector>

#include "platform/core/Math.h"

class BaseSpread {
public:
    // Moves the places, in the plane, until no two are closer than `clearance`; places that
    // already clear each other stay where they are.
    static void Spread(std::vector<Vector3>& places, float clearance);
};
