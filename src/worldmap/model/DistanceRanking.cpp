#include "worldmap/model/DistanceRanking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamber::ProceduralLevels {

namespace {
constexpr float c_far = std::numeric_limits<float>::infinity();

// Index breaks ties, so the order is the one a stable sort gives, even when only its front is
// sorted.
bool Before(const DistanceRanking::Ranked& a, const DistanceRanking::Ranked& b) {
    if (a.SqrDistance != b.SqrDistance) return a.SqrDistance < b.SqrDistance;
    return a.Index < b.Index;
}
}  // namespace

std::vector<Vector3> DistanceRanking::Positions(std::span<const ProvincePtr> candidates) {
    std::vector<Vector3> positions;
    positions.reserve(candidates.size());
    for (const ProvincePtr& province : candidates)
        positions.push_back(province ? province->Pos() : Vector3{c_far, c_far, c_far});
    return positions;
}

std::vector<DistanceRanking::Ranked> DistanceRanking::Nearest(std::span<const Vector3> positions,
                                                              Vector3 from, size_t count) {
    std::vector<Ranked> ranked;
    ranked.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const float sqrDistance = (positions[i] - from).SqrMagnitude();
        // A broken position must not break the order for everyone else.
        ranked.push_back({std::isnan(sqrDistance) ? c_far : sqrDistance, i});
    }
    // Queries look at a handful of places out of the whole map: order only those.
    count = std::min(count, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + std::ptrdiff_t(count), ranked.end(), Before);
    ranked.resize(count);
    return ranked;
}

}  // namespace Tamber::ProceduralLevels
