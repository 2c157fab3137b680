// The engine's clocks for one frame. Game time is scaled by timeScale; real time is not.
#pragma once

#include <cstdint>

struct Time {
    double time = 0;                  // game seconds since start, at the start of this frame
    float deltaTime = 0;              // game seconds of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;      // real seconds of this frame
    double realtimeSinceStartup = 0;  // real seconds since start
    double fixedTime = 0;             // game seconds of the physics steps done
    float fixedDeltaTime = 0.02f;     // length of one physics step
    float timeScale = 1;
    float maximumDeltaTime = 1.f / 3;  // a long hitch does not run hundreds of physics steps
    int64_t frameCount = 0;
    int targetFrameRate = 60;
};
