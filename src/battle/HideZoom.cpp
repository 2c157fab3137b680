/*
 * Fires once per battle start with a fixed step of 0.5, whatever the step was before.
 */
#include "battle/HideZoom.h"

namespace Tamber::Balance {

namespace {
constexpr float c_battleZoomStep = 0.5f;
}  // namespace

void HideZoom::StartStage() {
    OnZoomStep.Invoke(c_battleZoomStep);
}

}  // namespace Tamber::Balance
