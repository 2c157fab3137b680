#include "platform/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// A box spanning more cells than this is checked against all others instead.
constexpr int64_t kMaxCellsPerBox = 64;
constexpr float kMinCellSize = 1e-4f;

bool IsFinite(const Bounds2D& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y) && b.min.x <= b.max.x && b.min.y <= b.max.y;
}

bool Overlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

int32_t CellIndex(float coordinate, float cellSize) {
    const double cell = std::floor(double(coordinate) / cellSize);
    return int32_t(std::clamp(cell, double(INT32_MIN), double(INT32_MAX)));
}

uint64_t CellKey(int32_t x, int32_t y) {
    return uint64_t(uint32_t(x)) << 32 | uint32_t(y);
}

BroadPhaseGrid::Pair Ordered(uint32_t a, uint32_t b) {
    return a < b ? BroadPhaseGrid::Pair{a, b} : BroadPhaseGrid::Pair{b, a};
}
}  // namespace

void BroadPhaseGrid::FindPairs(const std::vector<Bounds2D>& boxes, std::vector<Pair>& pairs) {
    pairs.clear();
    _cellSize = CellSize(boxes);
    FillCells(boxes);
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
    return {CellIndex(b.min.x, _cellSize), CellIndex(b.min.y, _cellSize),
            CellIndex(b.max.x, _cellSize), CellIndex(b.max.y, _cellSize)};
}

void BroadPhaseGrid::FillCells(const std::vector<Bounds2D>& boxes) {
    _entries.clear();
    _large.clear();
    _ranges.resize(boxes.size());
    _kinds.assign(boxes.size(), Kind::Skipped);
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
        for (int64_t x = r.x0; x <= r.x1; ++x)
            for (int64_t y = r.y0; y <= r.y1; ++y)
                _entries.push_back({CellKey(int32_t(x), int32_t(y)), i});
    }
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.box < b.box;
    });
}

// Two boxes sharing several cells are reported only from the first cell they share.
void BroadPhaseGrid::PairsInCells(const std::vector<Bounds2D>& boxes,
                                  std::vector<Pair>& pairs) const {
    for (size_t begin = 0; begin < _entries.size();) {
        size_t end = begin + 1;
        while (end < _entries.size() && _entries[end].cell == _entries[begin].cell) ++end;
        for (size_t i = begin; i < end; ++i) {
            const uint32_t a = _entries[i].box;
            for (size_t j = i + 1; j < end; ++j) {
                const uint32_t b = _entries[j].box;
                if (!Overlap(boxes[a], boxes[b])) continue;
                const CellRange& ra = _ranges[a];
                const CellRange& rb = _ranges[b];
                const uint64_t first = CellKey(std::max(ra.x0, rb.x0), std::max(ra.y0, rb.y0));
                if (first == _entries[i].cell) pairs.push_back({a, b});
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
