// A ball of the selection map shrinking to half its size once a country is chosen.
#pragma once

#include "platform/core/Component.h"

class StartBallZoom final : public Component {
public:
    void FullZoomIn(float time);
    Routine ZoomIn(float zoomTime);
};
