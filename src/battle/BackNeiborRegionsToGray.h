// Greys the map around the battle: the regions up to three steps away from the battle area.
#pragma once

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Region;

namespace Tamber::Balance {

class BackNeiborRegionsToGray final : public Component, public IGameManagerComp {
public:
    Color _defColor = Color::Gray();  // set in the scene

    void Init(GameManager&) override {}
    void StartStage() override;

private:
    // Paints every neighbour of `region` and, `depth` - 1 steps further, their neighbours.
    void PaintNeighbours(const Region& region, int depth);
};

}  // namespace Tamber::Balance
