// Lifts the frame rate to 60 frames a second when the scene starts.
#pragma once

#include "platform/core/Component.h"

class FPSUnlock final : public Component {
public:
    static constexpr int c_targetFrameRate = 60;

private:
    void Start() override;
};
