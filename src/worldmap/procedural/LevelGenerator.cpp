/*
 * Picks a battle area around an attacked province and starts the battle on it. GenerateLevel
 * collects the candidates, GenerateArea chooses among them and stores the result in _levelList,
 * and CreateRegion wraps that list into a new region. The list is the only link between the last
 * two steps, so the area must be generated before the region is created.
 */
#include "worldmap/procedural/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "battle/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/model/DistanceRanking.h"
#include "worldmap/model/ElipsHelp.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"

namespace Tamber::ProceduralLevels {

namespace {
// A size of 0.85 by 2 around (1, 1) gives a rectangle that starts at (0.575, 0).
Rect CentredOn(Vector3 centre, Vector2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

void SortByDistance(std::vector<ProvincePtr>& provinces, Vector3 from) {
    const auto order =
        DistanceRanking::Nearest(DistanceRanking::Positions(provinces), from, provinces.size());
    std::vector<ProvincePtr> sorted;
    sorted.reserve(provinces.size());
    for (const DistanceRanking::Ranked& place : order) sorted.push_back(provinces[place.Index]);
    provinces = std::move(sorted);
}

// Compares addresses, so two provinces count as the same only when they are the same object.
bool Contains(const std::vector<ProvincePtr>& area, const Province& province) {
    return std::ranges::any_of(area, [&](const ProvincePtr& p) { return p.get() == &province; });
}

bool IsOnMap(const Province& province) {
    const Vector3 p = province.Pos();
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void PaintBlack(const std::vector<ProvincePtr>& area) {
    for (const ProvincePtr& province : area)
        if (province->ProvinceSprite) province->ProvinceSprite->color = Color::Black();
}
}  // namespace

void LevelGenerator::GenerateLevel(const ProvincePtr& targetProvince) {
    Region* region = targetProvince ? targetProvince->ParentRegion.Get() : nullptr;
    if (!region) {
        Log::Error("No battle area: the attacked province belongs to no region");
        return;
    }
    // A list of its own, because GenerateArea reorders it in place.
    std::vector<ProvincePtr> candidates =
        NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(*region);
    GenerateArea(candidates, targetProvince);
    CreateRegion(*region);
}

void LevelGenerator::GenerateArea(std::vector<ProvincePtr>& provinces,
                                  const ProvincePtr& province) {
    const Vector3 centre = province->Pos();
    MainRect = CentredOn(centre, c_startSize);
    // Nearest first, so that when the area fills up it is the farther candidates that are left
    // out.
    SortByDistance(provinces, centre);
    // Seeding the area with the attacked province puts it first, and the duplicate check then
    // skips it among the candidates.
    std::vector<ProvincePtr> area{province};
    area.reserve(size_t(std::max(_maxCount, 1)));
    // Has to be checked before growing: with too few provinces to pass the minimum or fill the
    // area, the growth loop would never end.
    if (CanReachMinimum(provinces, *province)) {
        GrowEllipse(area, provinces, centre);
    } else {
        // No ellipse can ever hold enough: the battle is fought on what there is.
        Log::Warning("The battle area around " + province->Name() +
                     " takes every province of its region and neighbour regions, which are too "
                     "few to reach the minimum");
        // Accepts every candidate, though the maximum still limits how many get in.
        AddCandidates(area, provinces, [](const Province&) { return true; });
    }
    PaintBlack(area);
    _levelList = std::move(area);
}

void LevelGenerator::CreateRegion(Region& targetRegion) {
    Scene& scene = GetObject().GetScene();
    Region* region = nullptr;
    {
        // The region is complete before anything on it wakes.
        Scene::ConstructionScope construction(scene);
        region = &scene.CreateObject(c_regionName).AddComponent<Region>();
        region->Provinces = _levelList;
        region->FixPosition();
        region->NeiborRegions.push_back(targetRegion);
        region->NeiborRegions.insert(region->NeiborRegions.end(),
                                     targetRegion.NeiborRegions.begin(),
                                     targetRegion.NeiborRegions.end());
    }
    // Stands outside the construction scope, so the battle receives a finished region.
    Balance::GameManager::LunchBattle(*region);
}

// A full area ends the growth too, so a scene whose maximum is not above its minimum cannot
// grow the ellipse for ever.
void LevelGenerator::GrowEllipse(std::vector<ProvincePtr>& area,
                                 const std::vector<ProvincePtr>& candidates, Vector3 centre) {
    const auto holdsTooFew = [&] { return int(area.size()) <= _minCount; };
    // With a minimum of 6 and a maximum of 10, growth goes on at 6 provinces and stops at 7 or
    // more.
    while (holdsTooFew() && int(area.size()) < _maxCount) {
        AddCandidates(area, candidates, [this](const Province& candidate) {
            return ElipsHelp::CheckPoint(candidate.Pos(), MainRect);
        });
        // Grows only after a pass that left too few, so a pass that finds enough keeps the box it
        // used. The sizes run 0.85 by 2, 1.275 by 3, 1.9125 by 4.5, around the same centre.
        if (holdsTooFew()) MainRect = CentredOn(centre, MainRect.Size() * c_growth);
    }
}

// Appends accepted candidates in their given order until the area is full. Each growth pass walks
// the whole list again, so the duplicate check is what keeps a province from entering twice. Null
// entries are skipped before anything dereferences them.
template <typename Accept>
void LevelGenerator::AddCandidates(std::vector<ProvincePtr>& area,
                                   const std::vector<ProvincePtr>& candidates,
                                   Accept accept) const {
    for (const ProvincePtr& candidate : candidates) {
        if (int(area.size()) >= _maxCount) return;
        if (candidate && !Contains(area, *candidate) && accept(*candidate))
            area.push_back(candidate);
    }
}

// The region and its neighbour regions must hold more than the minimum, counting each province
// once and the attacked one with them; a province without a place on the map never fits.
bool LevelGenerator::CanReachMinimum(const std::vector<ProvincePtr>& candidates,
                                     const Province& target) const {
    // Starting with the target counts it even if the candidates lack it, and the set counts
    // repeated candidates once.
    std::unordered_set<const Province*> distinct{&target};
    for (const ProvincePtr& candidate : candidates)
        if (candidate && IsOnMap(*candidate)) distinct.insert(candidate.get());
    // Strictly more, to match the growth loop: with a minimum of 6, six distinct provinces are too
    // few and seven are enough.
    return int(distinct.size()) > _minCount;
}

}  // namespace Tamber::ProceduralLevels
