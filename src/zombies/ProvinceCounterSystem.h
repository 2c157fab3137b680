// The province totals the outbreak is measured by: all provinces of the world (what the player's
// share and the zombies' aggression are shares of) and the player's own.
#pragma once

#include "platform/core/Ref.h"

class WorldState;

class ProvinceCounterSystem {
public:
    // The provinces of every fraction's list, the vikings' included; counted once per loaded
    // world, since the lists keep a province lost during a visit until the map loads again.
    static int AllProvincesCount();
    // The length of the player's province list.
    static int PlayerProvincesCount();

private:
    static inline int _allProvincesCount = 0;
    static inline Ref<WorldState> _countedWorld;
    static inline int _playerProvincesCount = 0;
};
