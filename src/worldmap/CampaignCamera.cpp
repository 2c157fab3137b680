/*
 * Chooses targets, sizes and speeds for the campaign's camera and leaves the motion to
 * CameraToRegion. PlaceAtStart jumps there at once and remembers the king that MoveHome later
 * returns to, so MoveHome does nothing until a king has been given.
 */
#include "worldmap/CampaignCamera.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignSettings.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/MapBall.h"

void CampaignCamera::ApplyDesignerValues(const CampaignSettings& settings) {
    _startCameraSize = settings.CameraStartSize;
    _openingZoomSpeed = settings.OpeningZoomSpeed;
    _captureCameraSize = settings.CaptureZoomSize;
    _captureCameraSpeed = settings.CaptureZoomSpeed;
    _homeCameraSpeed = settings.HomeMoveSpeed;
}

void CampaignCamera::PlaceAtStart(const Ref<MapBall>& king, std::optional<Vector3> battle) {
    _home = king;
    if (!MainCam) return;
    // The battle's province wins over the king; with neither, the position stays and only the size
    // is set.
    if (battle)
        MainCam->GetTransform().SetPosition(CameraToRegion::Over(*battle));
    else if (king)
        MainCam->GetTransform().SetPosition(CameraToRegion::Over(king->GetTransform().Position()));
    if (Camera* camera = Camera::Main(GetEngine())) camera->orthographicSize = _startCameraSize;
}

// Straight after PlaceAtStart this move has nowhere to go, yet it holds map input for about 1 /
// 1.7 = 0.6 seconds and its end sets IsAllowFOV, without which later moves would not change the
// size.
void CampaignCamera::OpeningZoom() {
    if (MainCam)
        MainCam->Zoom(MainCam->GetTransform().Position(), _startCameraSize, _openingZoomSpeed, {},
                      false, false);
}

void CampaignCamera::MoveHome() {
    // Only the map goes home: a battle keeps its framing.
    if (!MainCam || !_home || GameStateManager::CurrentGameState() != GameState::Region) return;
    // Zoom is called without rewrite and would be ignored while another move runs, so that move is
    // stopped first.
    if (CameraToRegion::IsCameraZoom) CameraToRegion::BlockMove();
    MainCam->Zoom(CameraToRegion::Over(_home->GetTransform().Position()), _startCameraSize,
                  _homeCameraSpeed, {}, false, false);
}

void CampaignCamera::MoveToCapture(Vector3 province, std::function<void()> then) {
    if (!MainCam) {
        then();
        return;
    }
    // The capture's move goes first; a drag that cuts it short still ends in the capture, or
    // the loading screen would stay up for good.
    if (CameraToRegion::IsCameraZoom) CameraToRegion::BlockMove();
    MainCam->ZoomThen(CameraToRegion::Over(province), _captureCameraSize, _captureCameraSpeed,
                      std::move(then), false);
}
