#include "battle/BackNeiborRegionsToGray.h"

#include "battle/GameManager.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/Region.h"

namespace Tamber::Balance {

namespace {
constexpr int c_steps = 3;
}  // namespace

void BackNeiborRegionsToGray::StartStage() {
    const Region* board = GameManager::CurrentRegion.Get();
    if (!board) return;
    const std::vector<Color> boardColors = ColorsOf(*board);
    PaintNeighbours(*board, c_steps);
    Repaint(*board, boardColors);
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

std::vector<Color> BackNeiborRegionsToGray::ColorsOf(const Region& board) {
    std::vector<Color> colors;
    for (const ProvincePtr& province : board.Provinces)
        colors.push_back(province->ProvinceSprite ? province->ProvinceSprite->color : Color{});
    return colors;
}

void BackNeiborRegionsToGray::Repaint(const Region& board, const std::vector<Color>& colors) {
    for (size_t i = 0; i < board.Provinces.size(); ++i)
        if (const auto& sprite = board.Provinces[i]->ProvinceSprite) sprite->color = colors[i];
}

}  // namespace Tamber::Balance
