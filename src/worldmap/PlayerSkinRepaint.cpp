/*
 * Refreshes the player's skin in SkinSystem, then carries it to the first fraction's pack, king
 * ball, provinces and attack markers, in that order.
 */
#include "worldmap/PlayerSkinRepaint.h"

#include <memory>

#include "skins/SkinSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/ProvinceNeibors.h"

void PlayerSkinRepaint::UpdatePlayerSkin() {
    WorldState* world = WorldState::Current.Get();
    if (!world || world->Fractions.empty()) return;
    SkinSystem::UpdatePlayerSkin();
    const FractionComplectPtr skin = SkinSystem::GetSkin(WorldState::c_playerFraction, false);
    // A new pack replaces the old one instead of being edited, so code still holding the old
    // shared pointer keeps the former skin. PlayerMarker takes its flag from this pack.
    auto pack = std::make_shared<SkinPack>();
    pack->BodyPackSkin = skin->FractionSkin();
    pack->HatPackSkin = skin->FractionHat();
    pack->FacePackSkin = skin->FractionFace();
    Fraction& player = world->Fractions.front();
    player.Pack = pack;
    if (player.MainBall)
        if (auto* ball = player.MainBall->GetComponent<RegionNode>())
            ball->SetPainter(pack->ComplectFromPack());
    for (const ProvincePtr& province : player.Provinces)
        world->Paint(*province, WorldState::c_playerFraction);
    if (_neiborsGenerator)
        _neiborsGenerator->PaintMarkers(world->BodyColor(WorldState::c_playerFraction));
}
