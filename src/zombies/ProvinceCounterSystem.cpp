/*
 * Counts provinces from the fractions' lists and caches the world total.
 */
#include "zombies/ProvinceCounterSystem.h"

#include "worldmap/model/WorldState.h"

int ProvinceCounterSystem::AllProvincesCount() {
    // The total is reused only for the world it was counted in; another loaded world, or a total
    // of 0, is counted again.
    if (_allProvincesCount > 0 && _countedWorld && _countedWorld == WorldState::Current)
        return _allProvincesCount;
    if (!WorldState::Current) return 0;
    int count = 0;
    for (const Fraction& fraction : WorldState::Current->Fractions)
        count += int(fraction.Provinces.size());
    _allProvincesCount = count;
    _countedWorld = WorldState::Current;
    return count;
}

int ProvinceCounterSystem::PlayerProvincesCount() {
    _playerProvincesCount = WorldState::PlayerProvinceCount();
    return _playerProvincesCount;
}
