// The broad phase of the physics world: finds the pairs of overlapping boxes through a uniform
// grid whose cells are sized to the boxes, so the work grows with the boxes, not their square.
// Boxes come in groups, and only groups that may touch are paired: within a cell the boxes are
// kept by group, so crowds that ignore each other cost no pair tests at all. Boxes too large for
// the grid are checked against all others. A few boxes are cheaper to test pair by pair than to
// sort into cells, so below a count every pair is tested instead; both ways find the same pairs.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Collider2D.h"

class BroadPhaseGrid {
public:
    using Pair = std::pair<uint32_t, uint32_t>;  // indices into the boxes, first < second
    static constexpr int GroupCount = 64;
    static constexpr uint8_t NoGroup = 0xff;  // a box in no group takes no part
    // Bit h of row g: boxes of groups g and h are paired. Rows must agree both ways.
    using GroupMatrix = std::array<uint64_t, GroupCount>;

    // How the pairs are found: by the count of boxes taking part (the game's way), always
    // through the grid, or always pair by pair (the yardstick the grid is measured against).
    enum class Method : uint8_t { ByCount, Grid, AllPairs };
    Method method = Method::ByCount;
    // Up to this many boxes taking part, ByCount tests every pair: a battle of about twenty
    // units on ten nodes, where both ways cost the same.
    static constexpr size_t AllPairsUpTo = 32;

    // Replaces `pairs` with every pair of overlapping boxes whose groups are paired, each once,
    // sorted by first then second index. Boxes that are not finite take no part.
    void FindPairs(const std::vector<Bounds2D>& boxes, const std::vector<uint8_t>& groups,
                   const GroupMatrix& paired, std::vector<Pair>& pairs);

private:
    struct Entry {
        uint64_t cell;
        uint32_t box;
        uint8_t group;
    };
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    enum class Kind : uint8_t { Skipped, InGrid, Large };

    void MarkTakingPart(const std::vector<Bounds2D>& boxes, const std::vector<uint8_t>& groups,
                        const GroupMatrix& paired);
    bool TestsAllPairs() const;
    void PairsOfAll(const std::vector<Bounds2D>& boxes, const std::vector<uint8_t>& groups,
                    const GroupMatrix& paired, std::vector<Pair>& pairs);
    CellRange Cells(const Bounds2D& box) const;
    void SortIntoCells(const std::vector<Bounds2D>& boxes, const std::vector<uint8_t>& groups);
    size_t PlaceBoxes(const std::vector<Bounds2D>& boxes);
    uint64_t CellOf(int64_t x, int64_t y) const {
        return uint64_t(x - _origin.x0) + uint64_t(y - _origin.y0) * _columns;
    }
    void FillEntries(const std::vector<uint8_t>& groups);
    void SortEntries(uint64_t cellCount);
    void PairsInCells(const std::vector<Bounds2D>& boxes, const GroupMatrix& paired,
                      std::vector<Pair>& pairs) const;
    void PairsInCell(size_t begin, size_t end, const std::vector<Bounds2D>& boxes,
                     const GroupMatrix& paired, std::vector<Pair>& pairs) const;
    void PairsBetweenRuns(size_t a0, size_t a1, size_t b0, size_t b1,
                          const std::vector<Bounds2D>& boxes, std::vector<Pair>& pairs) const;
    size_t RunEnd(size_t begin, size_t end) const;
    void PairsOfLargeBoxes(const std::vector<Bounds2D>& boxes, const std::vector<uint8_t>& groups,
                           const GroupMatrix& paired, std::vector<Pair>& pairs) const;
    void SortPairs(std::vector<Pair>& pairs, size_t boxCount);

    float _cellsPerUnit = 1;
    bool _mixedGroups = false;  // whether the boxes taking part come in more than one group
    size_t _takingPart = 0;     // boxes that can be part of a pair
    CellRange _origin{};        // the cells covered by all boxes in the grid
    uint64_t _columns = 1;
    // Kept between steps so a step allocates nothing once the world has settled.
    std::vector<Entry> _entries, _sortedEntries;
    std::vector<uint32_t> _starts;
    std::vector<CellRange> _ranges;
    std::vector<uint32_t> _large, _inGrid, _sortedInGrid;
    std::vector<Kind> _kinds;
    std::vector<Pair> _sortedPairs;
};
