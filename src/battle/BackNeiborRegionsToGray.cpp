#include "battle/BackNeiborRegionsToGray.h"

#include "battle/GameManager.h"
#include "worldmap/Region.h"

namespace Tamber::Balance {

namespace {
constexpr int c_steps = 3;
}  // namespace

void BackNeiborRegionsToGray::StartStage() {
    if (GameManager::CurrentRegion) PaintNeighbours(*GameManager::CurrentRegion, c_steps);
}

// A region met on several walks is painted each time, as the three nested walks do.
void BackNeiborRegionsToGray::PaintNeighbours(const Region& region, int depth) {
    if (depth <= 0) return;
    for (const Ref<Region>& neighbour : region.NeiborRegions) {
        if (!neighbour) continue;
        neighbour->PaintInto(_defColor);
        PaintNeighbours(*neighbour, depth - 1);
    }
}

}  // namespace Tamber::Balance
