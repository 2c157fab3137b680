/*
 * Dresses a country's ball from its pack, and reports a check only when the country's id is found
 * among the fractions.
 */
#include "selection/ChooseRegion.h"

#include "battle/Node.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/model/Fraction.h"

void ChooseRegion::Awake() {
    if (pack) UpdateSkin();
}

void ChooseRegion::UpdateSkin() {
    if (!pack) return;
    if (ShowNode) ShowNode->SetPainter(pack->ComplectFromPack());
    ShowSkin = pack->BodyPackSkin;
}

void ChooseRegion::Check() {
    if (ProvCheck()) OnSelected.Invoke(FractionToCopy, ShowSkin);
}

bool ChooseRegion::ProvCheck() const {
    return Fraction::ById(FractionToCopy) != nullptr;
}

SpritePtr ChooseRegion::CurrentFlag() const {
    // Read from the ball itself, so it follows a repaint that leaves the pack unchanged.
    const SpriteRenderer* body = ShowNode ? ShowNode->SkinSprite() : nullptr;
    return body ? body->sprite : nullptr;
}
