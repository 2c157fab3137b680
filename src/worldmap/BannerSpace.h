// Keeps a battle area clear of the banner strip at the bottom of the screen. Before the camera
// frames an area it checks whether a province would sit under the banner line; while that
// framing move runs the camera then keeps its size (only the position moves), and the check ends
// itself in the first frame without a move.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Region;

class BannerSpace final : public Component {
public:
    // Set in the scene: height of the banner strip in viewport units from the bottom edge.
    float BannerLine = 0;

    // Called before the camera frames `area` from `cameraPosition` with size `cameraSize`.
    void Adjust(const Region& area, Vector3 cameraPosition, float cameraSize);

private:
    void Awake() override;
    void Update() override;
    bool UnderBanner(const Region& area, Vector3 cameraPosition, float cameraSize) const;

    bool _areaUnderBanner = false;
};
