// Greys the map around the battle: the regions up to three steps away from the battle area. The
// walks start from the area's own regions, so they reach the board too; the board keeps the
// colours its bases gave it, to stand out from the grey around it.
#pragma once

#include <unordered_set>

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Province;
class Region;

namespace Tamber::Balance {

class BackNeiborRegionsToGray final : public Component, public IGameManagerComp {
public:
    Color _defColor = Color::Gray();  // set in the scene

    void Init(GameManager&) override {}
    void StartStage() override;

private:
    // Paints every neighbour of `region` and, `depth` - 1 steps further, their neighbours, all
    // but the board's own provinces.
    void PaintNeighbours(const Region& region, int depth,
                         const std::unordered_set<const Province*>& onBoard);
};

}  // namespace Tamber::Balance
