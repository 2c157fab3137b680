#include "economy/IncomeUpgrade.h"

#include "battle/BalanceSetting.h"
#include "worldmap/RegionFractionsSystem.h"

namespace {
constexpr float c_base = 10;
constexpr float c_perProvinceLevel = 10;
}  // namespace

float IncomeUpgrade::Value() const {
    const RegionFractionsSystem* campaign = RegionFractionsSystem::Instance.Get();
    int levels = 0;
    if (campaign && !campaign->Fractions.empty())
        for (const ProvincePtr& province : campaign->Fractions.front().Provinces)
            levels += province->IncomeLevel() + 1;
    return c_base + c_perProvinceLevel * BalanceSetting::IncomeMultiplier() * float(levels);
}
