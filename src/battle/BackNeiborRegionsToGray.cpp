/*
 * Recolours the provinces around the current battle area by a recursive walk over neighbour links.
 * The area's own provinces are collected into a set once, and the walk skips them by pointer.
 * Without a current region nothing is painted.
 */
#include "battle/BackNeiborRegionsToGray.h"

#include <unordered_set>

#include "battle/GameManager.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/model/Region.h"

namespace Tamber::Balance {

namespace {
constexpr int c_steps = 3;
}  // namespace

void BackNeiborRegionsToGray::StartStage() {
    const Region* board = GameManager::CurrentRegion.Get();
    if (!board) return;
    std::unordered_set<const Province*> onBoard;
    for (const ProvincePtr& province : board->Provinces) onBoard.insert(province.get());
    PaintNeighbours(*board, c_steps, onBoard);
}

// A region met on several walks is painted each time, as the three nested walks do.
void BackNeiborRegionsToGray::PaintNeighbours(const Region& region, int depth,
                                              const std::unordered_set<const Province*>& onBoard) {
    // The depth is what ends the walk. Neighbour links can lead back to a region already visited,
    // so two regions that list each other would otherwise recurse without end.
    if (depth <= 0) return;
    for (const Ref<Region>& neighbour : region.NeiborRegions) {
        if (!neighbour) continue;
        for (const ProvincePtr& province : neighbour->Provinces)
            if (province->ProvinceSprite && !onBoard.contains(province.get()))
                province->ProvinceSprite->color = _defColor;
        PaintNeighbours(*neighbour, depth - 1, onBoard);
    }
}

}  // namespace Tamber::Balance
