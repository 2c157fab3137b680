#include "worldmap/BotProvinceUpgrade.h"

#include <set>

#include "platform/core/Random.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

void BotProvinceUpgrade::Awake() {
    _shortCount = Level::Current();
}

// Stops early once every province the fraction may raise is at the top in both levels: further
// attempts change nothing, and on a high level they would hold up the turn.
void BotProvinceUpgrade::UpgradeFraction(Fraction& fraction, int fracId) {
    std::set<const Province*> raisable = Raisable(fraction, fracId);
    for (int attempt = 0; attempt < _shortCount && !raisable.empty(); ++attempt) {
        const int pick = GetRandom().Range(0, int(fraction.Provinces.size()));
        Province& province = *fraction.Provinces[size_t(pick)];
        TryUpgrade(province, fracId);
        if (AtTop(province)) raisable.erase(&province);
    }
}

std::set<const Province*> BotProvinceUpgrade::Raisable(const Fraction& fraction, int fracId) {
    std::set<const Province*> raisable;
    for (const ProvincePtr& province : fraction.Provinces)
        if (province->Fraction == fracId && province->ParentRegion && !AtTop(*province))
            raisable.insert(province.get());
    return raisable;
}

bool BotProvinceUpgrade::AtTop(const Province& province) {
    return province.PowerLevel() >= Province::c_maxLevel &&
           province.IncomeLevel() >= Province::c_maxLevel;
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
