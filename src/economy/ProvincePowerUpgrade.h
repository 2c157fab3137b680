// The power level of the selected province: each level gives its node ten more starting units
// in battle.
#pragma once

#include "economy/ProvinceUpgrade.h"

class ProvincePowerUpgrade final : public ProvinceUpgrade {
public:
    std::string UpgradeText() override { return FormatText("{0} Units"); }
    std::string UpgradeCode() override { return "province_power_upgrade"; }

private:
    int Level(const Province& province) const override { return province.PowerLevel(); }
    void SetLevel(Province& province, int level) const override { province.SetPowerLevel(level); }
};
