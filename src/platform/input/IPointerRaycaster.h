// Finds what lies under a screen point for the pointer-event system. The UI registers one per
// canvas; the world raycaster (colliders under the main camera) is the event system's own.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/input/PointerHit.h"

class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    // Appends the objects under the screen point (pixels, origin bottom left), topmost first.
    virtual void Raycast(Vector2 screen, std::vector<PointerHit>& out) = 0;
    // Raycasters with a higher order lie above those with a lower one.
    virtual int SortOrder() const { return 0; }
};
