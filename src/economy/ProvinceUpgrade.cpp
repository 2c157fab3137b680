/*
 * Reads and writes a level on the selected province through the subclass's Level and SetLevel, and
 * derives price and value from it. With no target the level counts as 0 and Condition refuses.
 */
#include "economy/ProvinceUpgrade.h"

#include <algorithm>

#include "worldmap/model/Region.h"

namespace {
constexpr int c_baseCost = 100;
constexpr int c_costPerLevel = 100;
constexpr float c_baseValue = 10;
constexpr float c_valuePerLevel = 10;
}  // namespace

int ProvinceUpgrade::Count() {
    return Target ? Level(*Target) : 0;
}

void ProvinceUpgrade::SetCount(int count) {
    if (!Target) return;
    if (Target->ParentRegion) Target->ParentRegion->SaveData.IsDirty = true;
    SetLevel(*Target, std::min(count, Province::c_maxLevel));
    // Announced after the level is set, so a listener reads the new one.
    OnUpgradeBuy.Invoke();
}

int ProvinceUpgrade::Cost() {
    // Level 3 costs 400 and has a value of 40.
    return c_baseCost + c_costPerLevel * Count();
}

float ProvinceUpgrade::Value() {
    return c_baseValue + c_valuePerLevel * float(Count());
}

bool ProvinceUpgrade::Condition() {
    return Target && Count() < Province::c_maxLevel;
}
