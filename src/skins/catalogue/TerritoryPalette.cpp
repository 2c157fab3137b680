#include "skins/catalogue/TerritoryPalette.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr const char* c_paletteAsset = "Data/palette";
}  // namespace

bool TerritoryPalette::SafeColours() {
    return Engine::Current().Prefs().GetInt(c_safeColoursKey) == 1;
}

void TerritoryPalette::SetSafeColours(bool on) {
    Engine::Current().Prefs().SetInt(c_safeColoursKey, on ? 1 : 0);
}

Color TerritoryPalette::ColourOf(int fraction, Color flagColour) {
    if (fraction < 0 || !SafeColours()) return flagColour;
    const nlohmann::json& palette = Resources::Load(c_paletteAsset).at("SafePalette");
    if (size_t(fraction) >= palette.size()) return flagColour;
    const nlohmann::json& c = palette[size_t(fraction)];
    if (!c.is_array() || c.size() != 4) return flagColour;
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
}
