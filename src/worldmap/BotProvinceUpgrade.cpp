#include "worldmap/BotProvinceUpgrade.h"

#include "platform/core/Random.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

void BotProvinceUpgrade::Awake() {
    _shortCount = Level::Current();
}

void BotProvinceUpgrade::UpgradeFraction(Fraction& fraction, int fracId) {
    for (int attempt = 0; attempt < _shortCount && !fraction.Provinces.empty(); ++attempt) {
        const int pick = GetRandom().Range(0, int(fraction.Provinces.size()));
        TryUpgrade(*fraction.Provinces[size_t(pick)], fracId);
    }
}

// The lists are rebuilt only when the map loads, so a province taken this turn may still be
// listed under its former owner.
void BotProvinceUpgrade::TryUpgrade(Province& province, int fracId) {
    if (province.Fraction != fracId || !province.ParentRegion) return;
    if (GetRandom().Value() > _incomeUpgradeShare)
        province.SetPowerLevel(province.PowerLevel() + 1);
    else
        province.SetIncomeLevel(province.IncomeLevel() + 1);
    province.ParentRegion->SaveData.IsDirty = true;
}
