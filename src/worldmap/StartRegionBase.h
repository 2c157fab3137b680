// A tappable map object that fires a scene event, such as a start button standing on the map.
#pragma once

#include "platform/core/Event.h"
#include "worldmap/RegionBase.h"

class StartRegionBase final : public RegionBase {
public:
    // Bound in the scene.
    Event<> ActionOnClick;

    void Check() override { ActionOnClick.Invoke(); }
};
