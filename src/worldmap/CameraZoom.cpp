/*
 * Turns player input into the map camera's orthographic size by two routes. Update writes the size
 * directly from wheel and pinch, while MakeZoom only computes a target and hands it to
 * CameraToRegion, whose running move holds Update off through IsCameraZoom.
 */
#include "worldmap/CameraZoom.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/GameStateManager.h"

void CameraZoom::Awake() {
    if (!mainCamera) mainCamera = Camera::Main(GetEngine());
}

void CameraZoom::Update() {
    if (!mainCamera || CameraToRegion::IsCameraZoom ||
        GameStateManager::CurrentGameState() != GameState::Region)
        return;
    const Input& input = GetInput();
    const float before = mainCamera->orthographicSize;
    // Wheel up (a positive delta) zooms in, as on every desktop map.
    float size = before - input.MouseScrollDelta().y * zoomModifierSpeed;
    if (input.TouchCount() == 2) size += Pinch(input.GetTouch(0), input.GetTouch(1));
    // A size already outside the limits is pulled back here even without input, so the early
    // return below covers only frames that change nothing.
    size = std::clamp(size, minSize, maxSize);
    if (size == before) return;
    mainCamera->orthographicSize = size;
    // The wheel as well as the pinch: the balls must follow every change of size.
    if (_scaleRegionBallSystem) _scaleRegionBallSystem->UpdateData();
}

float CameraZoom::Pinch(const Touch& first, const Touch& second) {
    firstTouchPrevPos = first.position - first.deltaPosition;
    secondTouchPrevPos = second.position - second.deltaPosition;
    touchesPrevPosDifference = (firstTouchPrevPos - secondTouchPrevPos).Magnitude();
    touchesCurPosDifference = (first.position - second.position).Magnitude();
    // Finger movement sets the strength and the change in finger distance only the sign, so two
    // fingers sliding in parallel give no zoom.
    zoomModifier = (first.deltaPosition - second.deltaPosition).Magnitude() * zoomModifierSpeed *
                   GetTime().deltaTime;
    if (touchesPrevPosDifference > touchesCurPosDifference) return zoomModifier;
    if (touchesPrevPosDifference < touchesCurPosDifference) return -zoomModifier;
    return 0;
}

void CameraZoom::MakeZoom(float zoom) {
    if (!mainCamera || !CameraToRegion::Instance) return;
    const float size = mainCamera->orthographicSize;
    // The step is a share of the current size: at size 4 with zoom 1, ZoomMul 1 and the default
    // speeds it is 0.75 * 4 * 0.1 = 0.3, giving 3.7.
    const float stepped = size - buttonStep * size * zoom * zoomModifierSpeed * ZoomMul;
    // With buttonMinSize 2 and a wheel-set size of 1.5, the floor is min(1.5, 2) = 1.5, so zooming
    // in stays put instead of jumping out to 2.
    const float limited = stepped < size ? std::max(stepped, std::min(size, buttonMinSize))
                                         : std::min(stepped, std::max(size, buttonMaxSize));
    const float target = std::clamp(limited, minSize, maxSize);
    CameraToRegion::Instance->Zoom(mainCamera->GetTransform().Position(), target, buttonSpeed, {},
                                   false, false);
}
