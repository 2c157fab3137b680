// Moves the map camera. A stand-in holding what the battle calls: framing the battle area, done
// at once; the animated moves come with the map camera work.
#pragma once

#include "platform/core/Component.h"

class Region;

class CameraToRegion final : public Component {
public:
    // Puts the camera on this object over the region, sized to show all of it.
    void Init(Region& region);
};
