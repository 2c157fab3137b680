// The territory colours the player sees: each country's flag colour, or, once the player chose
// the colour-blind safe colours, the palette the content pipeline chose over the neighbour graph
// so that neighbours stay apart to every eye. The player's own country keeps its flag's colour.
#pragma once

#include "platform/core/Math.h"

class TerritoryPalette {
public:
    // Preference: 1 while the colour-blind safe colours are on.
    static constexpr const char* c_safeColoursKey = "SafeColours";

    static bool SafeColours();
    static void SetSafeColours(bool on);

    // The colour the fraction's territory shows: its flag colour, unless the safe colours are on
    // and the palette names one for the fraction.
    static Color ColourOf(int fraction, Color flagColour);
};
