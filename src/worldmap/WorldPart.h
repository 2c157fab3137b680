// A part of the world (a continent) on the zoomed-out map: a quick tap on it puts the camera over
// that part at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class WorldPart final : public Component {
public:
    // Set in the scene.
    Vector3 ToPart;      // the map point to look at
    float delay = 0.5f;  // the longest press, in seconds, that still jumps
    // Game time of the last accepted press.
    double clickTime = 0;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    // The map is current and the pointer is not on a window or button.
    bool MapTakesPointer() const;
};
