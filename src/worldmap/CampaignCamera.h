// The campaign's camera moves: over the player's king when the map opens, the opening zoom, and
// the move to a province taken without a battle. The campaign controller says when; this class
// knows how the camera gets there.
#pragma once

#include <functional>
#include <optional>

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

    // The camera at the start size over `battle`, the province the last battle was about (after
    // the reload that ends it, so the player sees what the battle won or cost), else over the
    // player's king (where there is one).
    void PlaceAtStart(const Ref<MapBall>& king, std::optional<Vector3> battle);
    // The zoom the map opens with, from the start size where the camera stands.
    void OpeningZoom();
    // Back over the player's king at the start size, for the map's home button; a running move
    // gives way to it. Nothing while a battle or a window has the screen.
    void MoveHome();
    // Moves to a province taken without a battle and runs `then` at the end of the move; at once
    // when there is no map camera.
    void MoveToCapture(Vector3 province, std::function<void()> then);

private:
    Ref<MapBall> _home;
    float _startCameraSize = 1.75f;
    float _openingZoomSpeed = 1.7f;
    float _captureCameraSize = 2.5f;
    float _captureCameraSpeed = 3.7f;
    float _homeCameraSpeed = 2;
};
