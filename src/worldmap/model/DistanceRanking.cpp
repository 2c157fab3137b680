#include "worldmap/model/DistanceRanking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamber::ProceduralLevels {

namespace {
constexpr float c_far = std::numeric_limits<float>::infinity();
}  // namespace

std::vector<Vector3> DistanceRanking::Positions(std::span<const ProvincePtr> candidates) {
    std::vector<Vector3> positions;
    positions.reserve(candidates.size());
    for (const ProvincePtr& province : candidates) positions.push_back(PositionOf(province));
    return positions;
}

Vector3 DistanceRanking::PositionOf(const ProvincePtr& candidate) {
    return candidate ? candidate->Pos() : Vector3{c_far, c_far, c_far};
}

std::vector<DistanceRanking::Ranked> DistanceRanking::Nearest(std::span<const Vector3> positions,
                                                              Vector3 from, size_t count) {
    count = std::min(count, positions.size());
    return count * c_fewPlacesPerCandidate <= positions.size() ? FewNearest(positions, from, count)
                                                               : AllRanked(positions, from, count);
}

// A broken position must not break the order for everyone else.
float DistanceRanking::SqrDistance(Vector3 position, Vector3 from) {
    const float sqrDistance = (position - from).SqrMagnitude();
    return std::isnan(sqrDistance) ? c_far : sqrDistance;
}

std::vector<DistanceRanking::Ranked> DistanceRanking::AllRanked(std::span<const Vector3> positions,
                                                                Vector3 from, size_t count) {
    std::vector<Ranked> ranked;
    ranked.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        ranked.push_back({SqrDistance(positions[i], from), i});
    std::partial_sort(ranked.begin(), ranked.begin() + std::ptrdiff_t(count), ranked.end(), Before);
    ranked.resize(count);
    return ranked;
}

// The world's queries want a handful of places out of hundreds of candidates: the places are
// kept in order as the candidates go by, and most candidates are turned away by one comparison
// with the farthest place held.
std::vector<DistanceRanking::Ranked> DistanceRanking::FewNearest(std::span<const Vector3> positions,
                                                                 Vector3 from, size_t count) {
    std::vector<Ranked> places;
    if (count == 0) return places;
    places.reserve(count + 1);
    for (size_t i = 0; i < positions.size(); ++i)
        Keep(places, {SqrDistance(positions[i], from), i}, count);
    return places;
}

void DistanceRanking::Insert(std::vector<Ranked>& places, const Ranked& candidate, size_t count) {
    places.insert(std::upper_bound(places.begin(), places.end(), candidate, Before), candidate);
    if (places.size() > count) places.pop_back();
}

}  // namespace Tamber::ProceduralLevels
