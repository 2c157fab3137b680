// A debug helper of the rate-us window: one frame after it starts it asks the live window to
// open twice, as two won battles in a row would, which shows the window once at most.
#pragma once

#include "platform/core/Component.h"

class RateUsTest final : public Component {
private:
    void Start() override;
    Routine AskTwice();
};
