// The edge marker of an invasion notice: points at a province the AI took from the player and
// disappears for good once that place has been on screen.
#pragma once

#include "worldmap/MapMarker.h"

class MapTagInvader final : public MapMarker {
protected:
    void OnCloseDistance() override;
    void OnFarDistance() override;
};
