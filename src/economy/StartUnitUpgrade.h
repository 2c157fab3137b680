// The start-unit upgrade. Holds what the battle reads, its bought level (neutral nodes' cap
// grows with it); the cost, the buy button and the rest come with the economy work.
#pragma once

#include "platform/core/Component.h"

class StartUnitUpgrade final : public Component {
public:
    // The bought level, stored under "StartUnit_Upgrade".
    int Count() const;
};
