// The territory colours the player sees: each country's flag colour, or, once the player chose
// the colour-blind safe colours, the palette the content pipeline chose over the neighbour graph
// so that neighbours stay apart to every eye. The player's own country keeps its flag's colour.
// Every province paint asks for a colour, so the scene's palette keeps the choice and the palette
// read once and reads them again only when the player switches the colours.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class TerritoryPalette final : public Component {
public:
    // Preference: 1 while the colour-blind safe colours are on.
    static constexpr const char* c_safeColoursKey = "SafeColours";

    // The scene's palette, set by the scene that makes it; without one every question reads the
    // preference and the palette afresh.
    static inline Ref<TerritoryPalette> Current;

    static bool SafeColours();
    // Stores the choice and takes it into the scene's palette at once.
    static void SetSafeColours(bool on);

    // The colour the fraction's territory shows: its flag colour, unless the safe colours are on
    // and the palette names one for the fraction.
    static Color ColourOf(int fraction, Color flagColour);

private:
    // The safe colour of each fraction id (none where the palette has no usable entry); empty
    // while the safe colours are off.
    struct Choice {
        std::vector<std::optional<Color>> safe;

        static Choice Read();
        Color Of(int fraction, Color flagColour) const;
    };

    const Choice& Cached();

    std::optional<Choice> _choice;
};
