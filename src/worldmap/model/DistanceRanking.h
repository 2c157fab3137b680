// Orders candidate provinces by squared distance to a point, nearest first, ties in list order:
// the one ordering every neighbour query and the battle area are built on.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "worldmap/model/Province.h"

namespace Tamber::ProceduralLevels {

class DistanceRanking {
public:
    struct Ranked {
        float SqrDistance;
        size_t Index;  // position in the candidate list
    };

    // The candidates' positions, read once for many rankings; an empty entry lies out of reach.
    static std::vector<Vector3> Positions(std::span<const ProvincePtr> candidates);
    static Vector3 PositionOf(const ProvincePtr& candidate);
    // The first `count` places of the order (all of them when `count` is the list's size).
    // Entries out of reach rank after every province, so they never take a near place.
    static std::vector<Ranked> Nearest(std::span<const Vector3> positions, Vector3 from,
                                       size_t count);
    // The candidate's place in the order; a broken position lies out of reach.
    static float SqrDistance(Vector3 position, Vector3 from);
    // Index breaks ties, so the order is the one a stable sort gives, even when only its front
    // is sorted.
    static bool Before(const Ranked& a, const Ranked& b) {
        if (a.SqrDistance != b.SqrDistance) return a.SqrDistance < b.SqrDistance;
        return a.Index < b.Index;
    }
    // Keeps `places`, in order, the first `count` of itself and the candidate. Inline: most
    // candidates are turned away by one comparison with the farthest place held.
    static void Keep(std::vector<Ranked>& places, const Ranked& candidate, size_t count) {
        if (places.size() == count && !Before(candidate, places.back())) return;
        Insert(places, candidate, count);
    }

private:
    // Below this many candidates for each place wanted, ranking them all costs less than keeping
    // the best places as they go by.
    static constexpr size_t c_fewPlacesPerCandidate = 8;

    static void Insert(std::vector<Ranked>& places, const Ranked& candidate, size_t count);
    static std::vector<Ranked> AllRanked(std::span<const Vector3> positions, Vector3 from,
                                         size_t count);
    static std::vector<Ranked> FewNearest(std::span<const Vector3> positions, Vector3 from,
                                          size_t count);
};

}  // namespace Tamber::ProceduralLevels
