#include "worldmap/RegionMapMovement.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/model/GameStateManager.h"

namespace {
// A finger movement below this (squared pixels) is a finger at rest, not a drag.
constexpr float c_moveThreshold = 0.01f;
// A step that would carry the camera farther than this (world units) is a jump of the touch
// reading, not a drag, and is dropped.
constexpr float c_longestStep = 1;
}  // namespace

bool RegionMapMovement::IsMove() {
    return dir.SqrMagnitude() > c_moveThreshold || _prevFrameMove;
}

void RegionMapMovement::Awake() {
    if (!_camera) _camera = Camera::Main(GetEngine());
}

// The drag ends with the map: taps of the next scene must not wait for it.
void RegionMapMovement::OnDisable() {
    dir = {};
    _prevFrameMove = false;
}

void RegionMapMovement::FixedUpdate() {
    _prevFrameMove = dir.SqrMagnitude() > c_moveThreshold;
    const Input& input = GetInput();
    if (input.TouchCount() == 0 || !CanMove || !_camera ||
        GameStateManager::CurrentGameState() != GameState::Region) {
        dir = {};
        return;
    }
    Drag();
    if (IsMove()) CameraToRegion::BlockMove();
}

void RegionMapMovement::Drag() {
    const Touch& touch = GetInput().GetTouch(0);
    Transform& camera = _camera->GetTransform();
    dir = Vector3(touch.deltaPosition);
    KeepInBounds(camera.Position());
    _moveDir = dir * (GetTime().fixedDeltaTime * _camera->orthographicSize * _speedIndex);
    if (std::abs(_moveDir.x) > c_longestStep || std::abs(_moveDir.y) > c_longestStep) _moveDir = {};
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
        camera.SetPosition(camera.Position() - _moveDir);
    else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        dir = {};
}

void RegionMapMovement::KeepInBounds(Vector3 camera) {
    if (std::abs(camera.x) > _cameraRectMax.width / 2 && dir.x * camera.x < 0) dir.x = 0;
    if (std::abs(camera.y) > _cameraRectMax.height / 2 && dir.y * camera.y < 0) dir.y = 0;
}
