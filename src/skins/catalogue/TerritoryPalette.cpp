/*
 * Answers which colour a territory shows, from the cached choice of the scene's palette or from a
 * fresh read when there is none. A switch of the preference only drops the cache; the next
 * question fills it again.
 */
#include "skins/catalogue/TerritoryPalette.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr const char* c_paletteAsset = "Data/palette";

std::optional<Color> ColourFrom(const nlohmann::json& c) {
    // An unusable entry still takes its slot, so the entries after it keep matching their fraction
    // ids.
    if (!c.is_array() || c.size() != 4) return std::nullopt;
    return Color{c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
}
}  // namespace

bool TerritoryPalette::SafeColours() {
    return Engine::Current().Prefs().GetInt(c_safeColoursKey) == 1;
}

void TerritoryPalette::SetSafeColours(bool on) {
    Engine::Current().Prefs().SetInt(c_safeColoursKey, on ? 1 : 0);
    if (Current) Current->_choice.reset();
}

Color TerritoryPalette::ColourOf(int fraction, Color flagColour) {
    if (Current) return Current->Cached().Of(fraction, flagColour);
    return Choice::Read().Of(fraction, flagColour);
}

const TerritoryPalette::Choice& TerritoryPalette::Cached() {
    if (!_choice) _choice = Choice::Read();
    return *_choice;
}

TerritoryPalette::Choice TerritoryPalette::Choice::Read() {
    Choice choice;
    // An empty list is how the safe colours being off is told: Of then finds each id out of range
    // and returns the flag colour.
    if (!SafeColours()) return choice;
    for (const nlohmann::json& c : Resources::Load(c_paletteAsset).at("SafePalette"))
        choice.safe.push_back(ColourFrom(c));
    return choice;
}

Color TerritoryPalette::Choice::Of(int fraction, Color flagColour) const {
    if (fraction < 0 || size_t(fraction) >= safe.size() || !safe[size_t(fraction)])
        return flagColour;
    return *safe[size_t(fraction)];
}
