// Which provinces touch which, worked out from their positions on the map: the nearest provinces
// around a target, thinned so that no two neighbours lie in nearly the same direction. Provinces
// carry no authored adjacency; every caller asks here.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "worldmap/model/DistanceRanking.h"
#include "worldmap/model/Province.h"

class Region;

namespace Tamber::ProceduralLevels {

class NeiborHelper {
public:
    // The query most callers use: the ten nearest provinces, neighbours at least 20 degrees
    // apart, the radius reaching the fifth-nearest other province.
    static constexpr int c_sortCount = 10;
    static constexpr float c_segmentAngel = 20;
    static constexpr int c_distCountRule = 4;

    struct NeighboursData {
        std::vector<ProvincePtr> Neigbours;  // nearest first
        int32_t FriendlyProvincesCount = 0;  // same owner as the target
        int32_t EnemyProvincesCount = 0;     // any other owner, nobody included
    };

    // The neighbours of `target` among `list`: of the `sortCount` nearest candidates, those
    // within the radius and at least `segmentAngel` degrees from every nearer neighbour. The
    // radius is `distOverride` when positive, else the distance of the candidate at place
    // `distCountRule` + 1 of the nearest-first order (place 0 is normally the target itself).
    static std::vector<ProvincePtr> GetProvinceNeibor(std::span<const ProvincePtr> list,
                                                      const Province& target, int sortCount,
                                                      float segmentAngel, int distCountRule,
                                                      float distOverride);
    // The same query, with the neighbours counted by owner.
    static NeighboursData GetNeigboursData(std::span<const ProvincePtr> list,
                                           const Province& target, int sortCount,
                                           float segmentAngel, int distCountRule,
                                           float distOverride);
    // The same again for many targets over one candidate list: `positions` are the candidates'
    // positions read once (DistanceRanking::Positions), parallel to `list`.
    static NeighboursData GetNeigboursData(std::span<const ProvincePtr> list,
                                           std::span<const Vector3> positions,
                                           const Province& target, int sortCount,
                                           float segmentAngel, int distCountRule,
                                           float distOverride);
    // The query over the provinces of `regionTarget` and then those of each neighbour region in
    // list order, as GetAllProvincesFromRegionAndNeigbourRegions lists them, through the
    // region's candidates gathered once (Region::Reach) instead of copied into one list first.
    static std::vector<ProvincePtr> GetProvinceNeiborInReach(const Region& regionTarget,
                                                             const Province& target, int sortCount,
                                                             float segmentAngel, int distCountRule,
                                                             float distOverride);
    // Appends to `list` the frontier of `fraction` inside `provinces`: the neighbours of each of
    // its provinces there, then drops every province of `fraction` from `list`. A province next
    // to several of the fraction's provinces is listed once for each.
    static void GetProvinceNeibors(std::span<const ProvincePtr> provinces,
                                   std::vector<ProvincePtr>& list, int fraction);
    // The region's provinces, then those of each neighbour region in list order; nothing is
    // removed, so a region listed twice contributes twice.
    static std::vector<ProvincePtr> GetAllProvincesFromRegionAndNeigbourRegions(
        const Region& regionTarget);

private:
    // The places of the nearest-first order a query looks at.
    static size_t PlacesWanted(int sortCount, int distCountRule);
    // The query itself over the `nearest` places of the order; `candidateAt(i)` is the
    // candidate whose position is `positions[i]`.
    template <typename CandidateAt>
    static NeighboursData Neighbours(CandidateAt candidateAt, std::span<const Vector3> positions,
                                     std::span<const DistanceRanking::Ranked> nearest,
                                     const Province& target, int sortCount, float segmentAngel,
                                     int distCountRule, float distOverride);
};

}  // namespace Tamber::ProceduralLevels
