// The debug menu's button that opens the ad SDK's mediation debugger.
#pragma once

#include "platform/core/Component.h"

class DebugMenu final : public Component {
public:
    void OpenDebug();
};
