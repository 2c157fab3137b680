/*
 * Finds a province's neighbours by ranking candidates by distance and walking the front of that
 * order. The public queries differ in where candidates and positions come from: a list, a list
 * with positions read beforehand, or a region's gathered reach. All of them end in Neighbours,
 * which applies the radius, then the angle test against the neighbours accepted so far. Because
 * nearer candidates are accepted first and block those behind them, the ranking must be nearest
 * first, and its indices must belong to the same positions and candidates that are passed along.
 */
#include "worldmap/model/NeiborHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "worldmap/model/DistanceRanking.h"
#include "worldmap/model/ProvinceReach.h"
#include "worldmap/model/Region.h"

namespace Tamber::ProceduralLevels {

namespace {
using Ranked = DistanceRanking::Ranked;

// Lengths whose product is below this make a direction too short to have an angle.
constexpr float c_shortDirections = 1e-15f;
constexpr float c_degreesPerRadian = 57.29578f;

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Unsigned angle between two directions, in degrees; 0 when either has no length.
float AngleDegrees(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    // Coincident points would lead to a division by zero. The 0 returned counts as the same
    // direction, so any positive minimum angle refuses the pair.
    if (lengths < c_shortDirections) return 0;
    // Rounding can push the cosine of parallel directions just past 1, where acos gives NaN; NaN
    // is not below the minimum angle, so the pair would wrongly pass as far apart.
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.f, 1.f)) * c_degreesPerRadian;
}

// How many places from the front the radius looks at: 0 … distCountRule + 1.
int64_t RadiusPlaces(int distCountRule) {
    // Widened first, so the largest int does not overflow. A rule of 4 gives 6 places: the target
    // at place 0 and five others.
    return int64_t(distCountRule) + 2;
}

// The squared search radius: the override, or the farthest of the places 0 … distCountRule + 1.
// Kept squared so the candidate that sets the radius is never lost to rounding.
float SqrRadius(std::span<const Ranked> nearest, int distCountRule, float distOverride) {
    if (distOverride > 0) return distOverride * distOverride;
    const size_t places =
        size_t(std::clamp<int64_t>(RadiusPlaces(distCountRule), 0, int64_t(nearest.size())));
    // Entries out of reach are skipped, so a short list takes its radius from the farthest real
    // province instead of becoming unlimited. With no finite place the radius is 0.
    float sqrRadius = 0;
    for (const Ranked& place : nearest.first(places))
        if (std::isfinite(place.SqrDistance)) sqrRadius = std::max(sqrRadius, place.SqrDistance);
    return sqrRadius;
}

bool FarEnoughFromAll(Vector3 direction, std::span<const Vector3> accepted, float segmentAngel) {
    return std::ranges::none_of(
        accepted, [&](Vector3 other) { return AngleDegrees(direction, other) < segmentAngel; });
}
}  // namespace

std::vector<ProvincePtr> NeiborHelper::GetProvinceNeibor(std::span<const ProvincePtr> list,
                                                         const Province& target, int sortCount,
                                                         float segmentAngel, int distCountRule,
                                                         float distOverride) {
    return GetNeigboursData(list, target, sortCount, segmentAngel, distCountRule, distOverride)
        .Neigbours;
}

NeiborHelper::NeighboursData NeiborHelper::GetNeigboursData(std::span<const ProvincePtr> list,
                                                            const Province& target, int sortCount,
                                                            float segmentAngel, int distCountRule,
                                                            float distOverride) {
    return GetNeigboursData(list, DistanceRanking::Positions(list), target, sortCount, segmentAngel,
                            distCountRule, distOverride);
}

NeiborHelper::NeighboursData NeiborHelper::GetNeigboursData(std::span<const ProvincePtr> list,
                                                            std::span<const Vector3> positions,
                                                            const Province& target, int sortCount,
                                                            float segmentAngel, int distCountRule,
                                                            float distOverride) {
    const std::vector<Ranked> nearest =
        DistanceRanking::Nearest(positions, target.Pos(), PlacesWanted(sortCount, distCountRule));
    return Neighbours([list](size_t i) -> const ProvincePtr& { return list[i]; }, positions,
                      nearest, target, sortCount, segmentAngel, distCountRule, distOverride);
}

std::vector<ProvincePtr> NeiborHelper::GetProvinceNeiborInReach(const Region& regionTarget,
                                                                const Province& target,
                                                                int sortCount, float segmentAngel,
                                                                int distCountRule,
                                                                float distOverride) {
    // The indices in the ranking are this reach's own, so positions and candidates must be looked
    // up in it too.
    const ProvinceReach& reach = regionTarget.Reach();
    const std::vector<Ranked> nearest =
        reach.Nearest(target.Pos(), PlacesWanted(sortCount, distCountRule));
    return Neighbours([&reach](size_t i) -> const ProvincePtr& { return reach.Candidate(i); },
                      reach.Positions(), nearest, target, sortCount, segmentAngel, distCountRule,
                      distOverride)
        .Neigbours;
}

size_t NeiborHelper::PlacesWanted(int sortCount, int distCountRule) {
    // The radius may need more places than are examined: a sort count of 3 with a rule of 4 still
    // ranks 6.
    return size_t(std::max<int64_t>(sortCount, RadiusPlaces(distCountRule)));
}

// A template, so that both candidate sources are read in place, without building a common list.
template <typename CandidateAt>
NeiborHelper::NeighboursData NeiborHelper::Neighbours(CandidateAt candidateAt,
                                                      std::span<const Vector3> positions,
                                                      std::span<const Ranked> nearest,
                                                      const Province& target, int sortCount,
                                                      float segmentAngel, int distCountRule,
                                                      float distOverride) {
    NeighboursData data;
    if (sortCount <= 0) return data;
    const Vector3 centre = target.Pos();
    const float sqrRadius = SqrRadius(nearest, distCountRule, distOverride);

    std::vector<Vector3> directions;
    // This limits the candidates looked at, not the neighbours found: the target and refused
    // candidates use up places too, so a count of 10 gives at most nine when the target is among
    // them.
    const size_t examined = std::min(size_t(sortCount), nearest.size());
    for (const Ranked& place : nearest.first(examined)) {
        const ProvincePtr& candidate = candidateAt(place.Index);
        // The target is recognised by identity, not by distance, so another province on the same
        // spot is still considered.
        if (!candidate || candidate.get() == &target || place.SqrDistance > sqrRadius) continue;
        const Vector3 direction = positions[place.Index] - centre;
        // Only accepted neighbours block others. With a minimum of 20 degrees, a neighbour towards
        // (10, 0) blocks a farther one towards (20, 4), about 11 degrees off, but not one towards
        // (20, 20), at 45.
        if (!FarEnoughFromAll(direction, directions, segmentAngel)) continue;
        directions.push_back(direction);
        data.Neigbours.push_back(candidate);
        if (candidate->Fraction == target.Fraction)
            ++data.FriendlyProvincesCount;
        else
            ++data.EnemyProvincesCount;
    }
    return data;
}

void NeiborHelper::GetProvinceNeibors(std::span<const ProvincePtr> provinces,
                                      std::vector<ProvincePtr>& list, int fraction) {
    // Read once for all the queries below. `list` must not be the vector that `provinces` views,
    // since appending can move its elements.
    const std::vector<Vector3> positions = DistanceRanking::Positions(provinces);
    for (const ProvincePtr& province : provinces) {
        if (!province || province->Fraction != fraction) continue;
        const std::vector<ProvincePtr> neighbours =
            GetNeigboursData(provinces, positions, *province, c_sortCount, c_segmentAngel,
                             c_distCountRule, 0)
                .Neigbours;
        list.insert(list.end(), neighbours.begin(), neighbours.end());
    }
    // Own provinces are dropped only now because they shape the result: a friendly neighbour hides
    // an enemy behind it in the same direction. Entries `list` held before the call are filtered
    // too, and null ones stay.
    std::erase_if(list, [fraction](const ProvincePtr& p) { return p && p->Fraction == fraction; });
}

std::vector<ProvincePtr> NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(
    const Region& regionTarget) {
    // The order matters to a ranking over this list: at equal distance the earlier entry comes
    // first, so the region's own provinces win over those of its neighbours.
    std::vector<ProvincePtr> provinces = regionTarget.Provinces;
    for (const Ref<Region>& neighbour : regionTarget.NeiborRegions)
        if (neighbour)
            provinces.insert(provinces.end(), neighbour->Provinces.begin(),
                             neighbour->Provinces.end());
    return provinces;
}

}  // namespace Tamber::ProceduralLevels
