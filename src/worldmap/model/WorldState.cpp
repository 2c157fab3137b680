#include "worldmap/model/WorldState.h"

#include "platform/render/SpriteRenderer.h"
#include "skins/catalogue/SkinPack.h"
#include "skins/catalogue/TerritoryPalette.h"

Color WorldState::BodyColor(int fraction) const {
    if (!IsFractionId(fraction)) return Color::White();
    const SkinPackPtr& pack = Fractions[size_t(fraction)].Pack;
    if (!pack || !pack->BodyPackSkin) return Color::White();
    return TerritoryPalette::ColourOf(fraction, pack->BodyPackSkin->FractionColor);
}

void WorldState::Paint(const Province& province, int fraction) const {
    if (province.ProvinceSprite) province.ProvinceSprite->color = BodyColor(fraction);
}
