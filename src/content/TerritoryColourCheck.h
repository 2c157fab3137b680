// Whether neighbouring countries can be told apart on the map: the fractions that border each
// other when a campaign starts, and how different their territory colours look to each eye.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ColourDifference.h"

// Two neighbouring fractions and the smallest difference of their colours, with the eye that
// sees it.
struct ColourPairing {
    int A = -1, B = -1;
    double Difference = 0;
    Vision Eye = Vision::Normal;
};

class TerritoryColourCheck {
public:
    // Fraction pairs (lower id first, each once) owning provinces of one region or of two
    // neighbouring regions on the world map. The player and the unowned (id 0 and below) are not
    // countries of the map and take no part.
    static std::vector<std::pair<int, int>> NeighbourFractions(const nlohmann::json& map);

    // Each pair whose fractions both have a colour, with its smallest difference over the eyes.
    static std::vector<ColourPairing> Pairings(const std::vector<std::pair<int, int>>& pairs,
                                               const std::vector<std::optional<Color>>& colours,
                                               std::span<const Vision> eyes);
};
