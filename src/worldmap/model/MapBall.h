// A ball standing on the world map, as the world model knows it: an object on the map with idle
// poses. The campaign's map balls (the kings' and the decorative ones) are such balls.
#pragma once

#include "platform/core/Component.h"

class MapBall : public Component {
public:
    // Starts the idle poses.
    virtual void PlayRandomAnimations() = 0;
};
