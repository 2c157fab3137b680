#include "platform/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {
// A box spanning more cells than this is checked against all others instead.
constexpr int64_t kMaxCellsPerBox = 64;
constexpr float kMinCellSize = 1e-4f;
// Entries are bucketed by counting while the grid has at most this many cells per entry
// (plus a floor); a sparser world is sorted instead.
constexpr uint64_t kCountingCellsPerEntry = 16;
constexpr uint64_t kCountingMinCells = 4096;
// Pairs are sorted by counting while there are at most this many boxes per pair.
constexpr size_t kCountingBoxesPerPair = 4;

bool IsFinite(const Bounds2D& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y) && b.min.x <= b.max.x && b.min.y <= b.max.y;
}

bool Overlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool Paired(const BroadPhaseGrid::GroupMatrix& paired, uint8_t a, uint8_t b) {
    return (paired[a] >> b & 1) != 0;
}

// Far-away boxes share the outermost cells; they are still told apart by their boxes. Rounds
// down by hand: a call to the library's floor for every corner of every box costs more than the
// rest of the cell work.
int32_t CellIndex(float coordinate, float cellsPerUnit) {
    constexpr float kOutermost = 2e9f;
    const float at = std::clamp(coordinate * cellsPerUnit, -kOutermost, kOutermost);
    const int32_t truncated = int32_t(at);
    return float(truncated) > at ? truncated - 1 : truncated;
}

BroadPhaseGrid::Pair Ordered(uint32_t a, uint32_t b) {
    return a < b ? BroadPhaseGrid::Pair{a, b} : BroadPhaseGrid::Pair{b, a};
}

// Groups the items by key in two passes; items of one key keep their order.
template <typename T, typename Key>
void CountingSort(std::vector<T>& items, std::vector<T>& scratch, std::vector<uint32_t>& starts,
                  uint64_t keyCount, Key key) {
    starts.assign(keyCount + 1, 0);
    for (const T& item : items) ++starts[key(item) + 1];
    for (uint64_t k = 0; k < keyCount; ++k) starts[k + 1] += starts[k];
    scratch.resize(items.size());
    for (const T& item : items) scratch[starts[key(item)]++] = item;
    items.swap(scratch);
}
}  // namespace

void BroadPhaseGrid::FindPairs(const std::vector<Bounds2D>& boxes,
                               const std::vector<uint8_t>& groups, const GroupMatrix& paired,
                               std::vector<Pair>& pairs) {
    pairs.clear();
    MarkTakingPart(boxes, groups, paired);
    if (TestsAllPairs()) {
        PairsOfAll(boxes, groups, paired, pairs);
    } else {
        SortIntoCells(boxes, groups);
        PairsInCells(boxes, paired, pairs);
        PairsOfLargeBoxes(boxes, groups, paired, pairs);
    }
    SortPairs(pairs, boxes.size());
}

bool BroadPhaseGrid::TestsAllPairs() const {
    return method == Method::AllPairs || (method == Method::ByCount && _takingPart <= AllPairsUpTo);
}

void BroadPhaseGrid::PairsOfAll(const std::vector<Bounds2D>& boxes,
                                const std::vector<uint8_t>& groups, const GroupMatrix& paired,
                                std::vector<Pair>& pairs) {
    _inGrid.clear();
    for (uint32_t i = 0; i < boxes.size(); ++i)
        if (_kinds[i] != Kind::Skipped) _inGrid.push_back(i);
    for (size_t i = 0; i < _inGrid.size(); ++i) {
        const uint32_t a = _inGrid[i];
        for (size_t j = i + 1; j < _inGrid.size(); ++j) {
            const uint32_t b = _inGrid[j];
            if (Paired(paired, groups[a], groups[b]) && Overlap(boxes[a], boxes[b]))
                pairs.push_back({a, b});
        }
    }
}

// A box whose group is paired with no group can never be part of a pair. The cells are twice the
// mean size of the boxes taking part: most boxes then cover one to four cells.
void BroadPhaseGrid::MarkTakingPart(const std::vector<Bounds2D>& boxes,
                                    const std::vector<uint8_t>& groups, const GroupMatrix& paired) {
    _kinds.resize(boxes.size());
    _mixedGroups = false;
    double totalSize = 0;
    size_t count = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Bounds2D& b = boxes[i];
        const bool grouped = groups[i] < GroupCount && paired[groups[i]] != 0;
        _kinds[i] = grouped && IsFinite(b) ? Kind::InGrid : Kind::Skipped;
        if (_kinds[i] == Kind::Skipped) continue;
        _mixedGroups |= groups[i] != groups[0];
        totalSize += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
        ++count;
    }
    _takingPart = count;
    const double mean = count ? totalSize / double(count) : 1.0;
    _cellsPerUnit = 1 / std::max(kMinCellSize, float(2 * mean));
}

BroadPhaseGrid::CellRange BroadPhaseGrid::Cells(const Bounds2D& b) const {
    return {CellIndex(b.min.x, _cellsPerUnit), CellIndex(b.min.y, _cellsPerUnit),
            CellIndex(b.max.x, _cellsPerUnit), CellIndex(b.max.y, _cellsPerUnit)};
}

// Sorts the boxes into cells: every cell a box covers gets an entry, grouped by cell and within
// a cell by group, then by box.
void BroadPhaseGrid::SortIntoCells(const std::vector<Bounds2D>& boxes,
                                   const std::vector<uint8_t>& groups) {
    _entries.resize(PlaceBoxes(boxes));
    if (_inGrid.empty()) return;
    _columns = uint64_t(int64_t(_origin.x1) - _origin.x0 + 1);
    const uint64_t rows = uint64_t(int64_t(_origin.y1) - _origin.y0 + 1);
    if (_mixedGroups)
        CountingSort(_inGrid, _sortedInGrid, _starts, GroupCount,
                     [&groups](uint32_t box) { return groups[box]; });
    FillEntries(groups);
    SortEntries(_columns * rows);
}

// Finds each box's cells, sets the large ones apart and returns the number of entries.
size_t BroadPhaseGrid::PlaceBoxes(const std::vector<Bounds2D>& boxes) {
    _large.clear();
    _inGrid.clear();
    _ranges.resize(boxes.size());
    _origin = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    size_t entries = 0;
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        if (_kinds[i] == Kind::Skipped) continue;
        const CellRange r = _ranges[i] = Cells(boxes[i]);
        const int64_t span = (int64_t(r.x1) - r.x0 + 1) * (int64_t(r.y1) - r.y0 + 1);
        if (span > kMaxCellsPerBox) {
            _kinds[i] = Kind::Large;
            _large.push_back(i);
            continue;
        }
        _inGrid.push_back(i);
        entries += size_t(span);
        _origin = {std::min(_origin.x0, r.x0), std::min(_origin.y0, r.y0),
                   std::max(_origin.x1, r.x1), std::max(_origin.y1, r.y1)};
    }
    return entries;
}

void BroadPhaseGrid::FillEntries(const std::vector<uint8_t>& groups) {
    Entry* next = _entries.data();
    for (const uint32_t i : _inGrid) {
        const CellRange& r = _ranges[i];
        for (int64_t y = r.y0; y <= r.y1; ++y)
            for (int64_t x = r.x0; x <= r.x1; ++x) *next++ = {CellOf(x, y), i, groups[i]};
    }
}

// The entries are filled by group, so a stable sort by cell keeps each cell's entries by group.
void BroadPhaseGrid::SortEntries(uint64_t cellCount) {
    if (cellCount <= std::max(kCountingMinCells, kCountingCellsPerEntry * _entries.size()))
        CountingSort(_entries, _sortedEntries, _starts, cellCount,
                     [](const Entry& e) { return e.cell; });
    else
        std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.cell, a.group, a.box) < std::tie(b.cell, b.group, b.box);
        });
}

void BroadPhaseGrid::PairsInCells(const std::vector<Bounds2D>& boxes, const GroupMatrix& paired,
                                  std::vector<Pair>& pairs) const {
    for (size_t begin = 0; begin < _entries.size();) {
        size_t end = begin + 1;
        while (end < _entries.size() && _entries[end].cell == _entries[begin].cell) ++end;
        if (end - begin > 1) PairsInCell(begin, end, boxes, paired, pairs);
        begin = end;
    }
}

// A cell's entries come in runs of one group; only runs of paired groups are tested. Most cells
// hold a single run.
void BroadPhaseGrid::PairsInCell(size_t begin, size_t end, const std::vector<Bounds2D>& boxes,
                                 const GroupMatrix& paired, std::vector<Pair>& pairs) const {
    const uint8_t first = _entries[begin].group;
    if (_entries[end - 1].group == first) {
        if (Paired(paired, first, first)) PairsBetweenRuns(begin, end, begin, end, boxes, pairs);
        return;
    }
    for (size_t a = begin; a < end;) {
        const size_t aEnd = RunEnd(a, end);
        for (size_t b = a; b < end;) {
            const size_t bEnd = RunEnd(b, end);
            if (Paired(paired, _entries[a].group, _entries[b].group))
                PairsBetweenRuns(a, aEnd, b, bEnd, boxes, pairs);
            b = bEnd;
        }
        a = aEnd;
    }
}

size_t BroadPhaseGrid::RunEnd(size_t begin, size_t end) const {
    size_t i = begin + 1;
    while (i < end && _entries[i].group == _entries[begin].group) ++i;
    return i;
}

// Two boxes sharing several cells are reported only from the first cell they share.
void BroadPhaseGrid::PairsBetweenRuns(size_t a0, size_t a1, size_t b0, size_t b1,
                                      const std::vector<Bounds2D>& boxes,
                                      std::vector<Pair>& pairs) const {
    const uint64_t cell = _entries[a0].cell;
    for (size_t i = a0; i < a1; ++i) {
        const uint32_t a = _entries[i].box;
        for (size_t j = a0 == b0 ? i + 1 : b0; j < b1; ++j) {
            const uint32_t b = _entries[j].box;
            if (!Overlap(boxes[a], boxes[b])) continue;
            const CellRange& ra = _ranges[a];
            const CellRange& rb = _ranges[b];
            if (CellOf(std::max(ra.x0, rb.x0), std::max(ra.y0, rb.y0)) == cell)
                pairs.push_back(Ordered(a, b));
        }
    }
}

void BroadPhaseGrid::PairsOfLargeBoxes(const std::vector<Bounds2D>& boxes,
                                       const std::vector<uint8_t>& groups,
                                       const GroupMatrix& paired, std::vector<Pair>& pairs) const {
    for (const uint32_t large : _large) {
        for (uint32_t other = 0; other < boxes.size(); ++other) {
            if (other == large || _kinds[other] == Kind::Skipped) continue;
            // A pair of two large boxes is found from the earlier of the two only.
            if (_kinds[other] == Kind::Large && other < large) continue;
            if (!Paired(paired, groups[large], groups[other])) continue;
            if (Overlap(boxes[large], boxes[other])) pairs.push_back(Ordered(large, other));
        }
    }
}

// By first index, then by second: the order no longer depends on the cells. A battle's pairs are
// far fewer than its boxes, and then a comparison sort beats two counting passes over every box.
void BroadPhaseGrid::SortPairs(std::vector<Pair>& pairs, size_t boxCount) {
    if (pairs.size() * kCountingBoxesPerPair < boxCount) {
        std::sort(pairs.begin(), pairs.end());
        return;
    }
    CountingSort(pairs, _sortedPairs, _starts, boxCount, [](const Pair& p) { return p.second; });
    CountingSort(pairs, _sortedPairs, _starts, boxCount, [](const Pair& p) { return p.first; });
}
