// The income level of the selected province: each level adds ten to the money of every
// conquest while the province is the player's.
#pragma once

#include "economy/ProvinceUpgrade.h"

class ProvinceIncomeUpgrade final : public ProvinceUpgrade {
public:
    std::string UpgradeText() override { return FormatText("{0} Coin/Turn"); }
    std::string UpgradeCode() override { return "province_income_upgrade"; }

private:
    int Level(const Province& province) const override { return province.IncomeLevel(); }
    void SetLevel(Province& province, int level) const override { province.SetIncomeLevel(level); }
};
