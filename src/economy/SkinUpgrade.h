// The skin upgrade, which buys a new hat or face. A stand-in holding what the settings menu
// needs, the bought level; its cost, condition and purchase come with the economy work.
#pragma once

#include "platform/core/Component.h"

class SkinUpgrade final : public Component {
public:
    static constexpr const char* c_countKey = "SkinUnlock_Upgrade";

    // The bought level, read from the store once and then cached.
    int Count();
    // Stores the level and caches it.
    void SetCount(int count);

private:
    int _count = -1;  // not read yet
};
