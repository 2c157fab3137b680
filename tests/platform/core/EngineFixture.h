// A fresh engine with a scene of test objects, stepped in simulated time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"

class EngineFixture : public testing::Test {
protected:
    EngineFixture() { Log::Clear(); Log::SetEcho(false); }
    ~EngineFixture() override { Log::SetEcho(true); }

    Scene& scene() { return engine.GetScene(); }
    // Frames of 1/60 s.
    void Frames(int n) { engine.Run(n); }
    void Seconds(double s) { engine.RunSeconds(s); }

    Engine engine;
};
