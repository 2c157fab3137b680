// The broad phase of the physics world: finds every pair of overlapping boxes through a uniform
// grid whose cells are sized to the boxes, so the work grows with the boxes, not their square.
// Boxes too large for the grid are checked against all others.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Collider2D.h"

class BroadPhaseGrid {
public:
    using Pair = std::pair<uint32_t, uint32_t>;  // indices into the boxes, first < second

    // Replaces `pairs` with every pair of overlapping boxes, each once. Boxes that are not
    // finite take no part.
    void FindPairs(const std::vector<Bounds2D>& boxes, std::vector<Pair>& pairs);

private:
    struct Entry {
        uint64_t cell;
        uint32_t box;
    };
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    enum class Kind : uint8_t { Skipped, InGrid, Large };

    static float CellSize(const std::vector<Bounds2D>& boxes);
    CellRange Cells(const Bounds2D& box) const;
    void SortIntoCells(const std::vector<Bounds2D>& boxes);
    uint64_t CellOf(int64_t x, int64_t y) const {
        return uint64_t(x - _origin.x0) + uint64_t(y - _origin.y0) * _columns;
    }
    void FillEntries();
    void CountingSortEntries(uint64_t cellCount);
    void PairsInCells(const std::vector<Bounds2D>& boxes, std::vector<Pair>& pairs) const;
    void PairsOfLargeBoxes(const std::vector<Bounds2D>& boxes, std::vector<Pair>& pairs) const;

    float _cellsPerUnit = 1;
    CellRange _origin{};  // the cells covered by all boxes in the grid
    uint64_t _columns = 1;
    // Kept between steps so a step allocates nothing once the world has settled.
    std::vector<Entry> _entries, _sorted;
    std::vector<uint32_t> _cellStarts;
    std::vector<CellRange> _ranges;
    std::vector<uint32_t> _large, _inGrid;
    std::vector<Kind> _kinds;
};
