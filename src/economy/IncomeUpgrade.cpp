/*
 * Adds up the player's provinces, counting each as its income level plus one, and turns the total
 * into money.
 */
#include "economy/IncomeUpgrade.h"

#include "economy/BalanceSetting.h"
#include "worldmap/model/WorldState.h"

namespace {
constexpr float c_base = 10;
constexpr float c_perProvinceLevel = 10;
}  // namespace

float IncomeUpgrade::Value() const {
    const WorldState* world = WorldState::Current.Get();
    int levels = 0;
    if (world && !world->Fractions.empty())
        for (const ProvincePtr& province : world->Fractions.front().Provinces)
            levels += province->IncomeLevel() + 1;
    // Two provinces at levels 0 and 2 count as 4, giving 50 at a multiplier of 1; the base stays
    // outside the multiplier, so 0.5 gives 30.
    return c_base + c_perProvinceLevel * BalanceSetting::IncomeMultiplier() * float(levels);
}
