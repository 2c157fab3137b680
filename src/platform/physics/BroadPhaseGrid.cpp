#include "platform/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// A box spanning more cells than this is checked against all others instead.
constexpr int64_t kMaxCellsPerBox = 64;
constexpr float kMinCellSize = 1e-4f;
// Entries are bucketed by counting while the grid has at most this many cells per entry
// (plus a floor); a sparser world is sorted instead.
constexpr uint64_t kCountingCellsPerEntry = 16;
constexpr uint64_t kCountingMinCells = 4096;

bool IsFinite(const Bounds2D& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y) && b.min.x <= b.max.x && b.min.y <= b.max.y;
}

bool Overlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Far-away boxes share the outermost cells; they are still told apart by their boxes.
int32_t CellIndex(float coordinate, float cellsPerUnit) {
    constexpr float kOutermost = 2e9f;
    return int32_t(std::clamp(std::floor(coordinate * cellsPerUnit), -kOutermost, kOutermost));
}

BroadPhaseGrid::Pair Ordered(uint32_t a, uint32_t b) {
    return a < b ? BroadPhaseGrid::Pair{a, b} : BroadPhaseGrid::Pair{b, a};
}
}  // namespace

void BroadPhaseGrid::FindPairs(const std::vector<Bounds2D>& boxes, std::vector<Pair>& pairs) {
    pairs.clear();
    _cellsPerUnit = 1 / CellSize(boxes);
    SortIntoCells(boxes);
    PairsInCells(boxes, pairs);
    PairsOfLargeBoxes(boxes, pairs);
}

// Twice the mean box size: most boxes then cover one to four cells.
float BroadPhaseGrid::CellSize(const std::vector<Bounds2D>& boxes) {
    double total = 0;
    size_t count = 0;
    for (const Bounds2D& b : boxes) {
        if (!IsFinite(b)) continue;
        total += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
        ++count;
    }
    const double mean = count ? total / double(count) : 1.0;
    return std::max(kMinCellSize, float(2 * mean));
}

BroadPhaseGrid::CellRange BroadPhaseGrid::Cells(const Bounds2D& b) const {
    return {CellIndex(b.min.x, _cellsPerUnit), CellIndex(b.min.y, _cellsPerUnit),
            CellIndex(b.max.x, _cellsPerUnit), CellIndex(b.max.y, _cellsPerUnit)};
}

// Sorts the boxes into cells: every cell a box covers gets an entry, grouped by cell.
void BroadPhaseGrid::SortIntoCells(const std::vector<Bounds2D>& boxes) {
    _large.clear();
    _inGrid.clear();
    _ranges.resize(boxes.size());
    _kinds.assign(boxes.size(), Kind::Skipped);
    _origin = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        if (!IsFinite(boxes[i])) continue;
        const CellRange r = _ranges[i] = Cells(boxes[i]);
        const int64_t span = (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1);
        if (span > kMaxCellsPerBox) {
            _kinds[i] = Kind::Large;
            _large.push_back(i);
            continue;
        }
        _kinds[i] = Kind::InGrid;
        _inGrid.push_back(i);
        _origin = {std::min(_origin.x0, r.x0), std::min(_origin.y0, r.y0),
                   std::max(_origin.x1, r.x1), std::max(_origin.y1, r.y1)};
    }
    if (_inGrid.empty()) {
        _entries.clear();
        return;
    }
    _columns = uint64_t(int64_t(_origin.x1) - _origin.x0 + 1);
    const uint64_t rows = uint64_t(int64_t(_origin.y1) - _origin.y0 + 1);
    FillEntries();
    const uint64_t cellCount = _columns * rows;
    if (cellCount <= std::max(kCountingMinCells, kCountingCellsPerEntry * _entries.size()))
        CountingSortEntries(cellCount);
    else
        std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
            return a.cell != b.cell ? a.cell < b.cell : a.box < b.box;
        });
}

void BroadPhaseGrid::FillEntries() {
    _entries.clear();
    for (const uint32_t i : _inGrid) {
        const CellRange& r = _ranges[i];
        for (int64_t y = r.y0; y <= r.y1; ++y)
            for (int64_t x = r.x0; x <= r.x1; ++x) _entries.push_back({CellOf(x, y), i});
    }
}

// Groups the entries by cell in two passes, keeping each cell's boxes in index order.
void BroadPhaseGrid::CountingSortEntries(uint64_t cellCount) {
    _cellStarts.assign(cellCount + 1, 0);
    for (const Entry& e : _entries) ++_cellStarts[e.cell + 1];
    for (uint64_t c = 0; c < cellCount; ++c) _cellStarts[c + 1] += _cellStarts[c];
    _sorted.resize(_entries.size());
    for (const Entry& e : _entries) _sorted[_cellStarts[e.cell]++] = e;
    _entries.swap(_sorted);
}

// Two boxes sharing several cells are reported only from the first cell they share.
void BroadPhaseGrid::PairsInCells(const std::vector<Bounds2D>& boxes,
                                  std::vector<Pair>& pairs) const {
    for (size_t begin = 0; begin < _entries.size();) {
        const uint64_t cell = _entries[begin].cell;
        size_t end = begin + 1;
        while (end < _entries.size() && _entries[end].cell == cell) ++end;
        for (size_t i = begin; i < end; ++i) {
            const uint32_t a = _entries[i].box;
            for (size_t j = i + 1; j < end; ++j) {
                const uint32_t b = _entries[j].box;
                if (!Overlap(boxes[a], boxes[b])) continue;
                const CellRange& ra = _ranges[a];
                const CellRange& rb = _ranges[b];
                if (CellOf(std::max(ra.x0, rb.x0), std::max(ra.y0, rb.y0)) == cell)
                    pairs.push_back({a, b});
            }
        }
        begin = end;
    }
}

void BroadPhaseGrid::PairsOfLargeBoxes(const std::vector<Bounds2D>& boxes,
                                       std::vector<Pair>& pairs) const {
    for (const uint32_t large : _large) {
        for (uint32_t other = 0; other < boxes.size(); ++other) {
            if (other == large || _kinds[other] == Kind::Skipped) continue;
            // A pair of two large boxes is found from the earlier of the two only.
            if (_kinds[other] == Kind::Large && other < large) continue;
            if (Overlap(boxes[large], boxes[other])) pairs.push_back(Ordered(large, other));
        }
    }
}
