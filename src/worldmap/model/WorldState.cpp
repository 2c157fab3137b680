/*
 * Answers questions about the live world: how many provinces the player holds and which colour a
 * fraction's land takes. Painting goes through BodyColor, so it shares the white fallback.
 */
#include "worldmap/model/WorldState.h"

#include "platform/render/SpriteRenderer.h"
#include "skins/catalogue/SkinPack.h"
#include "skins/catalogue/TerritoryPalette.h"

int WorldState::PlayerProvinceCount() {
    const WorldState* world = Current.Get();
    if (!world || world->Fractions.empty()) return 0;
    return int(world->Fractions[c_playerFraction].Provinces.size());
}

Color WorldState::BodyColor(int fraction) const {
    // Covers -1 and ids past the list, which keeps the index below in range.
    if (!IsFractionId(fraction)) return Color::White();
    const SkinPackPtr& pack = Fractions[size_t(fraction)].Pack;
    if (!pack || !pack->BodyPackSkin) return Color::White();
    return TerritoryPalette::ColourOf(fraction, pack->BodyPackSkin->FractionColor);
}

void WorldState::Paint(const Province& province, int fraction) const {
    if (province.ProvinceSprite) province.ProvinceSprite->color = BodyColor(fraction);
}
