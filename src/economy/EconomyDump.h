// The "economy" section of the state dump: money, the upgrade levels, the win multiplier's
// place, the time bonuses with their last checks and what they offer now, the gift bar's keys
// and the province panel.
#pragma once

#include "platform/core/Component.h"

class EconomyDump final : public Component {
public:
    static constexpr const char* c_section = "economy";

private:
    void Start() override;
    void OnDestroy() override;
};
