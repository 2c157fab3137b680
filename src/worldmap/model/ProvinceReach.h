// The candidates of the neighbour query around one region: its provinces, then those of each
// neighbour region in list order, with their positions and a grid over them. Provinces do not
// move on the world map and the lists are set when it loads, so the world AI's queries, many a
// turn, find everything in place; a region whose lists changed is gathered again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "worldmap/model/DistanceRanking.h"
#include "worldmap/model/Province.h"

class Region;

namespace Tamber::ProceduralLevels {

class ProvinceReach {
public:
    using Ranked = DistanceRanking::Ranked;

    // Gathers the candidates again when the region's lists are not the ones gathered.
    void Update(const Region& region);

    const ProvincePtr& Candidate(size_t index) const { return *_candidates[index]; }
    std::span<const Vector3> Positions() const { return _positions; }
    // The places DistanceRanking::Nearest gives over Positions(), ties and all, found by
    // looking only at the cells around `from`.
    std::vector<Ranked> Nearest(Vector3 from, size_t count) const;

private:
    // One list the candidates were read from, as it was then.
    struct Source {
        const Region* region;
        const ProvincePtr* provinces;
        size_t count;
        bool operator==(const Source&) const = default;
    };
    bool Matches(const Region& region) const;
    static Source SourceOf(const Region& region);
    void Gather(const Region& region);
    void BuildGrid();
    void SortIntoCells();
    int32_t Column(float x) const;
    int32_t Row(float y) const;
    float SqrDistanceWithin(Vector3 from, int32_t column, int32_t row, int32_t ring) const;
    void VisitRing(int32_t column, int32_t row, int32_t ring, Vector3 from, size_t count,
                   std::vector<Ranked>& places) const;
    void VisitCell(size_t cell, Vector3 from, size_t count, std::vector<Ranked>& places) const;

    std::vector<Source> _sources;
    std::vector<const ProvincePtr*> _candidates;
    std::vector<Vector3> _positions;
    // Whether every candidate lies at a finite spot; a grid can only rank those.
    bool _allFinite = true;
    // The grid: candidates by cell, row by row, and where each cell's run starts.
    Vector2 _origin;
    float _cellSize = 1;
    int32_t _columns = 0, _rows = 0;
    std::vector<uint32_t> _cellStarts, _byCell;
};

}  // namespace Tamber::ProceduralLevels
