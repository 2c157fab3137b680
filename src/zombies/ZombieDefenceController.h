// Holds the zombie defence of the province panel together with its buy button, so the scene and
// the bot find both in one place.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UpgradeDisplayer;
class ZombieDefenceUpgrade;

class ZombieDefenceController final : public Component {
public:
    Ref<ZombieDefenceUpgrade> _upgrade;
    Ref<UpgradeDisplayer> _upgradeDisplayer;
};
