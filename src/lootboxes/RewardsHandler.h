// What opens a loot box: gives its reward and runs the callback when the box's windows should
// close.
#pragma once

#include <functional>

#include "lootboxes/LootBoxData.h"
#include "platform/core/Component.h"

class RewardsHandler : public Component {
public:
    virtual void ClaimReward(const LootBoxData& lootBox,
                             std::function<void()> closeWindowsCallback) = 0;
};
