/*
 * Times a press from pointer down to pointer up and moves the camera when it was short enough.
 */
#include "worldmap/WorldPart.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/model/GameStateManager.h"

bool WorldPart::MapTakesPointer() const {
    return GameStateManager::CurrentGameState() == GameState::Region &&
           !GetInput().Events().IsPointerOverUI();
}

void WorldPart::OnPointerDown(const PointerEventData&) {
    if (MapTakesPointer()) clickTime = GetTime().time;
}

void WorldPart::OnPointerUp(const PointerEventData&) {
    if (!MapTakesPointer()) return;
    const double held = GetTime().time - clickTime;
    // With a delay of 0.5, a press held 0.4 seconds jumps and one held 0.6 does not; zero time is
    // rejected too.
    if (held <= 0 || held > delay) return;
    CameraToRegion::BlockMove();
    CameraToRegion::PutMainCameraOver(GetEngine(), ToPart);
}
