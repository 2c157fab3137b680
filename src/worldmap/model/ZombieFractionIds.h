// The fixed ids of the two zombie fractions in the fraction list. The world model holds them so
// the campaign, the battle and the AI turn can tell a zombie fraction without knowing the
// zombies' own code.
#pragma once

#include <algorithm>
#include <array>

struct ZombieFractionIds {
    static constexpr std::array<int, 2> ZombieFractions{67, 68};

    static bool IsZombieFraction(int fraction) {
        return std::find(ZombieFractions.begin(), ZombieFractions.end(), fraction) !=
               ZombieFractions.end();
    }
};
