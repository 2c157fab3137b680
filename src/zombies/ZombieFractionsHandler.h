// The scene's directory of zombie fractions. Holds what the battle reads, their fixed ids; the
// outbreak flag and the queries over the zombie AIs come with the zombie work.
#pragma once

#include <algorithm>
#include <array>

class ZombieFractionsHandler {
public:
    static constexpr std::array<int, 2> ZombieFractions{67, 68};

    static bool IsZombieFraction(int fraction) {
        return std::find(ZombieFractions.begin(), ZombieFractions.end(), fraction) !=
               ZombieFractions.end();
    }
};
