#include "worldmap/model/Fraction.h"

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SaveStore.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/model/MapBall.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/model/WorldState.h"

namespace {
// The balls' layer: the second layer of the drawing setup.
constexpr int c_ballsLayerId = 1;
}  // namespace

std::string Fraction::Name() const {
    if (IsPlayer) return c_playerName;
    return Pack ? Pack->Name : c_noName;
}

void Fraction::Init(const PainterSource& playerPainter) {
    if (IsPlayer) TakePlayerPainter(playerPainter);
    if (MainBall) MainBall->PlayRandomAnimations();
}

void Fraction::TakePlayerPainter(const PainterSource& playerPainter) {
    const FractionComplectPtr painter = playerPainter();
    auto pack = std::make_shared<SkinPack>();
    pack->BodyPackSkin = painter->FractionSkin();
    pack->HatPackSkin = painter->FractionHat();
    pack->FacePackSkin = painter->FractionFace();
    Pack = pack;
}

void Fraction::SetAsMainProvince(const ProvincePtr& province) {
    ProvinceWithKing = province;
    if (MainBall && province) MainBall->GetTransform().SetPosition(province->Pos());
}

void Fraction::SetProvincePosition(const ProvincePtr& province) {
    ProvinceWithKing = province;
    if (province)
        Engine::Current().Saves().SaveString(WorldMapKeys::KingPosition(Name()), province->Name());
}

void Fraction::SaveProvinceWithKingToCash(SaveSettings settings) const {
    if (!ProvinceWithKing) return;
    Engine::Current().Saves().SaveString(WorldMapKeys::KingPosition(Name()),
                                         ProvinceWithKing->Name(), settings);
}

Vector3 Fraction::GetMeanPosition() const {
    if (Provinces.empty()) return {};
    Vector3 sum;
    for (const ProvincePtr& province : Provinces) sum += province->Pos();
    return sum / float(Provinces.size());
}

void Fraction::ChangeSortingLayer() const {
    for (const ProvincePtr& province : Provinces) {
        if (!province->ProvinceSprite) continue;
        province->ProvinceSprite->sortingLayerID = c_ballsLayerId;
        province->ProvinceSprite->sortingOrder = 0;
    }
}

Fraction* Fraction::ById(int id) {
    WorldState* world = WorldState::Current.Get();
    if (!world || id < 0 || size_t(id) >= world->Fractions.size()) return nullptr;
    return &world->Fractions[size_t(id)];
}
