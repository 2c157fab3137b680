/*
 * Sets the engine's target frame rate once, when the component starts.
 */
#include "shell/FPSUnlock.h"

#include "platform/core/Engine.h"

void FPSUnlock::Start() {
    GetEngine().GetTime().targetFrameRate = c_targetFrameRate;
}
