#include "worldmap/RegionBase.h"

#include "platform/core/Time.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Region.h"

bool RegionBase::ClickCheck() {
    return GameStateManager::CurrentGameState() == GameState::Region &&
           !CameraToRegion::IsCameraZoom && !RegionMapMovement::IsMove();
}

void RegionBase::SetRegion(Region& region) {
    NodeRegion = &region;
}

void RegionBase::OnPointerDown(const PointerEventData&) {
    if (ClickCheck()) clickTime = GetTime().time;
}

void RegionBase::OnPointerUp(const PointerEventData&) {
    if (!ClickCheck()) return;
    const double held = GetTime().time - clickTime;
    if (held > 0 && held <= delay) Check();
}

// A quick tap also reaches here after its release; it acts twice only when the first call
// left the map ready for input.
void RegionBase::OnPointerClick(const PointerEventData&) {
    if (ClickCheck()) Check();
}
