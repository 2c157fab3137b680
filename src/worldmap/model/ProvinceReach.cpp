#include "worldmap/model/ProvinceReach.h"

#include <algorithm>
#include <cmath>

#include "worldmap/model/Region.h"

namespace Tamber::ProceduralLevels {

namespace {
// Candidates a cell holds on average: a query then looks at a few dozen of them.
constexpr float c_candidatesPerCell = 2;
// However the provinces lie, no side of the grid has more cells than this.
constexpr float c_maxCellsPerSide = 64;
constexpr float c_minCellSize = 1e-6f;
// How far the cell lines may be off the candidates' positions through rounding, as a share of
// a cell and of the coordinates: a ring is looked at unless it is farther than that.
constexpr float c_cellSlack = 1e-3f;
constexpr float c_coordinateSlack = 1e-5f;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void ProvinceReach::Update(const Region& region) {
    if (Matches(region)) return;
    _sources.clear();
    _candidates.clear();
    _positions.clear();
    Gather(region);
    for (const Ref<Region>& neighbour : region.NeiborRegions)
        if (neighbour) Gather(*neighbour);
    BuildGrid();
}

// Compares the lists as they are with those gathered, allocating nothing: it runs every query.
bool ProvinceReach::Matches(const Region& region) const {
    size_t next = 0;
    const auto same = [&](const Region& r) {
        return next < _sources.size() && _sources[next++] == SourceOf(r);
    };
    if (!same(region)) return false;
    for (const Ref<Region>& neighbour : region.NeiborRegions)
        if (neighbour && !same(*neighbour)) return false;
    return next == _sources.size();
}

ProvinceReach::Source ProvinceReach::SourceOf(const Region& region) {
    return {&region, region.Provinces.data(), region.Provinces.size()};
}

void ProvinceReach::Gather(const Region& region) {
    _sources.push_back(SourceOf(region));
    for (const ProvincePtr& province : region.Provinces) {
        _candidates.push_back(&province);
        _positions.push_back(DistanceRanking::PositionOf(province));
    }
}

// Cells sized so that each holds a couple of candidates, the candidates listed cell by cell.
void ProvinceReach::BuildGrid() {
    _allFinite = std::ranges::all_of(_positions, IsFinite);
    _cellStarts.clear();
    _byCell.clear();
    if (!_allFinite || _positions.empty()) return;
    Vector2 min = _positions.front().XY(), max = min;
    for (const Vector3& p : _positions) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const float width = max.x - min.x, height = max.y - min.y;
    const float perCell = c_candidatesPerCell / float(_positions.size());
    _origin = min;
    _cellSize = std::max({std::sqrt(width * height * perCell),
                          std::max(width, height) / c_maxCellsPerSide, c_minCellSize});
    _columns = int32_t(width / _cellSize) + 1;
    _rows = int32_t(height / _cellSize) + 1;
    SortIntoCells();
}

void ProvinceReach::SortIntoCells() {
    std::vector<uint32_t> cellOf(_positions.size());
    _cellStarts.assign(size_t(_columns) * size_t(_rows) + 1, 0);
    for (size_t i = 0; i < _positions.size(); ++i) {
        cellOf[i] = uint32_t(Row(_positions[i].y) * _columns + Column(_positions[i].x));
        ++_cellStarts[cellOf[i] + 1];
    }
    for (size_t c = 1; c < _cellStarts.size(); ++c) _cellStarts[c] += _cellStarts[c - 1];
    _byCell.resize(_positions.size());
    std::vector<uint32_t> next(_cellStarts.begin(), _cellStarts.end() - 1);
    for (size_t i = 0; i < _positions.size(); ++i) _byCell[next[cellOf[i]]++] = uint32_t(i);
}

int32_t ProvinceReach::Column(float x) const {
    return std::clamp(int32_t(std::floor((x - _origin.x) / _cellSize)), 0, _columns - 1);
}

int32_t ProvinceReach::Row(float y) const {
    return std::clamp(int32_t(std::floor((y - _origin.y) / _cellSize)), 0, _rows - 1);
}

// Looks at the cells ring by ring outwards from the one of `from`, and stops once a whole ring
// lies farther than the farthest place held: nothing beyond can take a place, not even a tie.
std::vector<ProvinceReach::Ranked> ProvinceReach::Nearest(Vector3 from, size_t count) const {
    count = std::min(count, _positions.size());
    if (!_allFinite || !IsFinite(from)) return DistanceRanking::Nearest(_positions, from, count);
    std::vector<Ranked> places;
    if (count == 0) return places;
    places.reserve(count + 1);
    const int32_t column = Column(from.x), row = Row(from.y);
    const int32_t lastRing = std::max({column, _columns - 1 - column, row, _rows - 1 - row});
    for (int32_t ring = 0; ring <= lastRing; ++ring) {
        if (places.size() == count &&
            SqrDistanceWithin(from, column, row, ring) > places.back().SqrDistance)
            break;
        VisitRing(column, row, ring, from, count, places);
    }
    return places;
}

// How far `from` is at least from every cell of the ring: its distance to the edge of the
// square of cells inside the ring, less the slack; 0 when it is not inside that square.
float ProvinceReach::SqrDistanceWithin(Vector3 from, int32_t column, int32_t row,
                                       int32_t ring) const {
    if (ring == 0) return 0;
    const float left = _origin.x + float(column - ring + 1) * _cellSize;
    const float right = _origin.x + float(column + ring) * _cellSize;
    const float bottom = _origin.y + float(row - ring + 1) * _cellSize;
    const float top = _origin.y + float(row + ring) * _cellSize;
    const float slack =
        c_cellSlack * _cellSize +
        c_coordinateSlack * (std::abs(from.x) + std::abs(from.y) + std::abs(_origin.x) +
                             std::abs(_origin.y) + float(ring) * _cellSize);
    const float inside =
        std::min({from.x - left, right - from.x, from.y - bottom, top - from.y}) - slack;
    return inside > 0 ? inside * inside : 0;
}

void ProvinceReach::VisitRing(int32_t column, int32_t row, int32_t ring, Vector3 from, size_t count,
                              std::vector<Ranked>& places) const {
    const int32_t y0 = std::max(0, row - ring), y1 = std::min(_rows - 1, row + ring);
    const int32_t x0 = std::max(0, column - ring), x1 = std::min(_columns - 1, column + ring);
    for (int32_t y = y0; y <= y1; ++y) {
        const bool edgeRow = y == row - ring || y == row + ring;
        for (int32_t x = x0; x <= x1; ++x) {
            if (!edgeRow && x != column - ring && x != column + ring) {
                x = std::max(x, column + ring - 1);  // straight to the ring's right side
                continue;
            }
            VisitCell(size_t(y * _columns + x), from, count, places);
        }
    }
}

void ProvinceReach::VisitCell(size_t cell, Vector3 from, size_t count,
                              std::vector<Ranked>& places) const {
    for (uint32_t k = _cellStarts[cell]; k < _cellStarts[cell + 1]; ++k) {
        const size_t index = _byCell[k];
        DistanceRanking::Keep(
            places, {DistanceRanking::SqrDistance(_positions[index], from), index}, count);
    }
}

}  // namespace Tamber::ProceduralLevels
