// The campaign's camera moves: over the player's king when the map opens, the opening zoom, and
// the move to a province taken without a battle. The campaign controller says when; this class
// knows how the camera gets there.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CameraToRegion;
class MapBall;
struct CampaignSettings;

class CampaignCamera final : public Component {
public:
    // Set in the scene: the map camera that makes the moves, and the designer values.
    Ref<CameraToRegion> MainCam;
    void ApplyDesignerValues(const CampaignSettings& settings);

    // The camera over the player's king (where there is one) at the start size.
    void PlaceAtStart(const Ref<MapBall>& king);
    // The zoom the map opens with, from the start size where the camera stands.
    void OpeningZoom();
    // Moves to a province taken without a battle and runs `then` at the end of the move; at once
    // when there is no map camera.
    void MoveToCapture(Vector3 province, std::function<void()> then);

private:
    float _startCameraSize = 1.75f;
    float _openingZoomSpeed = 1.7f;
    float _captureCameraSize = 2.5f;
    float _captureCameraSpeed = 3.7f;
};
