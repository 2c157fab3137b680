// Zoom of the map camera. Holds the zoom buttons' step multiplier, which the battle halves; the
// pinch, wheel and button zoom come with the map camera work.
#pragma once

class CameraZoom {
public:
    static inline float ZoomMul = 1;
};
