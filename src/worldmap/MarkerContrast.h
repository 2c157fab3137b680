// How an attack marker stays readable on the province it stands on: it wears the player's colour
// unless that colour is too like the province's (a neighbour whose flag is of a like colour), then
// the first of the designer's fallback tints that stands apart enough, or, when none does, the one
// that stands apart most. Differences are CIEDE2000 as the normal eye sees the colours.
#pragma once

#include <vector>

#include "platform/core/Math.h"

struct MarkerContrast {
    // Set in the scene.
    double MinDifference = 25;
    std::vector<Color> FallbackTints;

    Color TintOn(Color province, Color preferred) const;
    static double Difference(Color a, Color b);
};
