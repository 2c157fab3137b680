/*
 * Tracks a fixed map point from an element on the interface. Each physics step projects the point
 * into the viewport, calls the near or far hook and sets the arrow's angle and _target; each frame
 * Update eases the element towards that _target. The hooks run at every step, not just on a
 * change, so overrides must bear repeated calls.
 */
#include "worldmap/MapMarker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "worldmap/CameraToRegion.h"

namespace {
// Share of the remaining way the element covers per second of frame time (clamped to all of it).
constexpr float c_followRate = 8;
// The viewport runs 0..1: a place farther than this from its centre is off screen.
constexpr float c_halfViewport = 0.5f;
}  // namespace

void MapMarker::Awake() {
    _point = GetTransform().Position();
    _camera = Camera::Main(GetEngine());
    // Comes last so that an overriding Init can already use _point and _camera.
    Init();
}

void MapMarker::OnCloseDistance() {
    if (_displayObject) _displayObject->SetActive(false);
}

void MapMarker::OnFarDistance() {
    if (_displayObject) _displayObject->SetActive(true);
}

void MapMarker::OnPointerClick(const PointerEventData&) {
    CameraToRegion::PutMainCameraOver(GetEngine(), _point);
}

void MapMarker::FixedUpdate() {
    if (!_camera) return;
    _rawPoint = _camera->WorldToViewportPoint(_point);
    _pointOnCamera = {_rawPoint.x - c_halfViewport, _rawPoint.y - c_halfViewport, 0};
    if (std::abs(_pointOnCamera.y) > c_halfViewport || std::abs(_pointOnCamera.x) > c_halfViewport)
        OnFarDistance();
    else
        OnCloseDistance();
    PointAt(_pointOnCamera);
}

void MapMarker::PointAt(Vector3 offset) {
    // The angle runs counterclockwise from up: a place straight above gives 180 + 180 = 360, one
    // to the right 90 + 180 = 270.
    if (_rotator)
        _rotator->GetTransform().SetLocalAngle(std::atan2(offset.x, -offset.y) * Mathf::Rad2Deg +
                                               180);
    // Each axis is clamped separately. An offset of (0.7, 0) becomes 0.42 * 1080 = 453.6 pixels to
    // the right of the centre.
    _target = {std::clamp(offset.x, -MaxOffsetX, MaxOffsetX) * c_canvasSize.x,
               std::clamp(offset.y, -MaxOffsetY, MaxOffsetY) * c_canvasSize.y};
}

void MapMarker::Update() {
    if (!_rectTransform) return;
    const Vector2 at = _rectTransform->anchoredPosition;
    // A 0.02 s frame covers 0.16 of the remaining way. From 0.125 s on the share is clamped to 1,
    // so a long frame cannot overshoot.
    _rectTransform->anchoredPosition =
        at + (_target - at) * Mathf::Clamp01(GetTime().deltaTime * c_followRate);
}
