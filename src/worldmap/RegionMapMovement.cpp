#include "worldmap/RegionMapMovement.h"

#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/model/GameStateManager.h"

namespace {
// A finger movement below this (squared pixels) is a finger at rest, not a drag.
constexpr float c_moveThreshold = 0.01f;
// A step that would carry the camera farther than this (world units) is a jump of the touch
// reading, not a drag, and is dropped.
constexpr float c_longestStep = 1;
// The drag's speed was tuned on a phone that applied one frame's finger movement per step at
// 60 frames a second: one frame's time scales every movement, however often the steps run.
constexpr float c_frameTime = 1.0f / 60;

// A movement in screen pixels as the same share of the 1080x1920 reference screen, the frame
// the scripts' coordinates use: a finger crossing half the window crosses 540 pixels across.
Vector2 ToReference(Vector2 delta, const Screen& screen) {
    if (screen.width <= 0 || screen.height <= 0) return delta;
    return {delta.x * Canvas::c_referenceSize.x / float(screen.width),
            delta.y * Canvas::c_referenceSize.y / float(screen.height)};
}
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
    _pendingMove = {};
}

bool RegionMapMovement::MayMove() const {
    return GetInput().TouchCount() > 0 && CanMove && _camera &&
           GameStateManager::CurrentGameState() == GameState::Region;
}

void RegionMapMovement::FixedUpdate() {
    _prevFrameMove = dir.SqrMagnitude() > c_moveThreshold;
    if (!MayMove()) {
        dir = {};
        _pendingMove = {};
        return;
    }
    CollectFingerMovement();
    Drag(std::exchange(_pendingMove, {}));
    if (IsMove()) CameraToRegion::BlockMove();
}

// A frame without a physics step keeps its finger movement for the next step.
void RegionMapMovement::Update() {
    if (!MayMove()) {
        _pendingMove = {};
        return;
    }
    CollectFingerMovement();
}

void RegionMapMovement::CollectFingerMovement() {
    const int64_t frame = GetTime().frameCount;
    if (frame == _countedFrame) return;
    _countedFrame = frame;
    const Touch& touch = GetInput().GetTouch(0);
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) return;
    _pendingMove += Vector3(ToReference(touch.deltaPosition, GetEngine().GetScreen()));
}

void RegionMapMovement::Drag(Vector3 fingerMovement) {
    Transform& camera = _camera->GetTransform();
    dir = fingerMovement;
    KeepInBounds(camera.Position());
    _moveDir = dir * (c_frameTime * _camera->orthographicSize * _speedIndex);
    if (std::abs(_moveDir.x) > c_longestStep || std::abs(_moveDir.y) > c_longestStep) _moveDir = {};
    camera.SetPosition(camera.Position() - _moveDir);
}

// Beyond an edge of the map the camera may come back, never go further out; a finger moving
// left carries the camera right.
void RegionMapMovement::KeepInBounds(Vector3 camera) {
    const Rect& map = _cameraRectMax;
    if ((camera.x > map.xMax() && dir.x < 0) || (camera.x < map.xMin() && dir.x > 0)) dir.x = 0;
    if ((camera.y > map.yMax() && dir.y < 0) || (camera.y < map.yMin() && dir.y > 0)) dir.y = 0;
}
