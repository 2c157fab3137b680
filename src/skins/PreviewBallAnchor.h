// Holds a preview ball of a skin window at one place of the screen and at one share of the
// screen's height, wherever the map camera looks and however far it is zoomed. The ball is a
// world object drawn by the map's camera, so it follows the camera every frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PreviewBallAnchor final : public Component {
public:
    // Set in the scene: where on screen (0..1 from the bottom left) and how big, as the share
    // of the screen's height one unit of the object's own scale covers.
    Vector2 viewportPoint{0.5f, 0.5f};
    float heightShare = 0.1f;

    // Moves the object now.
    void Follow();

private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
};
