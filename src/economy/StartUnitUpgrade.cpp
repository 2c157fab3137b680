/*
 * Derives the upgrade's price and value from its count: at count 3 it costs 820 and is worth 13.
 */
#include "economy/StartUnitUpgrade.h"

namespace {
constexpr int c_baseCost = 100;
constexpr int c_costPerLevel = 240;
constexpr int c_baseUnits = 10;
}  // namespace

int StartUnitUpgrade::Cost() {
    return c_baseCost + c_costPerLevel * Count();
}

float StartUnitUpgrade::Value() {
    return float(Count() + c_baseUnits);
}

std::string StartUnitUpgrade::UpgradeText() {
    return FormatText("{0} Units");
}
