#include "battle/HideZoom.h"

#include "worldmap/CameraZoom.h"

namespace Tamber::Balance {

namespace {
constexpr float c_battleZoomStep = 0.5f;
}  // namespace

void HideZoom::StartStage() {
    CameraZoom::ZoomMul = c_battleZoomStep;
}

}  // namespace Tamber::Balance
