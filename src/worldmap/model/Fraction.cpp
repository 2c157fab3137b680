/*
 * Works out where a country and its king stand on the map, and what the store keeps of them. Init
 * builds the player's pack from the painter, while other fractions keep the pack they have. The
 * two setters change the same king's province but differ in effect: one moves the ball, the other
 * stores the name. A country's single place is found by linking its provinces into groups and
 * choosing from the largest.
 */
#include "worldmap/model/Fraction.h"

#include <algorithm>
#include <limits>
#include <vector>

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
// Provinces closer than this many times the usual distance between neighbouring provinces of the
// country belong to the same land; overseas land lies farther off.
constexpr float c_sameLandSpacing = 3;

// The usual distance from a province to its nearest fellow: the median over the provinces.
float UsualSpacing(const std::vector<Vector3>& places) {
    // Needs at least two places: a lone one has no fellow and would give the largest float, and an
    // empty list has no median to read. GetMainlandPosition answers both cases before it calls.
    std::vector<float> nearest;
    for (size_t i = 0; i < places.size(); ++i) {
        float best = std::numeric_limits<float>::max();
        for (size_t j = 0; j < places.size(); ++j)
            if (j != i) best = std::min(best, (places[j] - places[i]).Magnitude());
        nearest.push_back(best);
    }
    // Only the middle value has to be in its sorted position. With an even count it is the upper
    // of the two: 1, 1, 2, 9 gives 2, and the far island's 9 does not stretch the result.
    std::nth_element(nearest.begin(), nearest.begin() + long(nearest.size() / 2), nearest.end());
    return nearest[nearest.size() / 2];
}

// The indices of the largest group of places that each lie within `link` of another of the group.
std::vector<size_t> LargestGroup(const std::vector<Vector3>& places, float link) {
    std::vector<bool> seen(places.size(), false);
    std::vector<size_t> largest;
    for (size_t first = 0; first < places.size(); ++first) {
        if (seen[first]) continue;
        std::vector<size_t> group{first};
        seen[first] = true;
        // The group grows while it is walked, so links chain: with a link of 2, places at 0, 2 and
        // 4 form one group though its ends are 4 apart.
        for (size_t k = 0; k < group.size(); ++k)
            for (size_t j = 0; j < places.size(); ++j)
                if (!seen[j] && (places[j] - places[group[k]]).Magnitude() <= link) {
                    seen[j] = true;
                    group.push_back(j);
                }
        // Strictly larger, so of equal groups the one found first stays.
        if (group.size() > largest.size()) largest = std::move(group);
    }
    return largest;
}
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
    // The new pack gets no name; Name() answers for the player before it looks at the pack.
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
    // Clearing the king changes memory only; a name stored earlier stays.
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

Vector3 Fraction::GetMainlandPosition() const {
    if (Provinces.empty()) return {};
    std::vector<Vector3> places;
    for (const ProvincePtr& province : Provinces) places.push_back(province->Pos());
    if (places.size() == 1) return places.front();
    // Provinces at x = 0, 1, 2 and 20 have a usual spacing of 1, so the link is 3 and the first
    // three are the mainland. Their middle is 1 and that province is returned, where the plain
    // mean would be 5.75.
    const std::vector<size_t> mainland =
        LargestGroup(places, c_sameLandSpacing * UsualSpacing(places));
    Vector3 middle;
    for (size_t i : mainland) middle += places[i];
    middle = middle / float(mainland.size());
    const auto nearest = std::ranges::min_element(
        mainland, {}, [&](size_t i) { return (places[i] - middle).SqrMagnitude(); });
    return places[*nearest];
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
