#include "worldmap/MapStatusShower.h"

#include "economy/IncomeUpgrade.h"
#include "economy/MoneyText.h"
#include "platform/ui/Text.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Level.h"

std::string MapStatusShower::LevelText(int level) {
    return "LEVEL " + std::to_string(level + 1);
}

std::string MapStatusShower::ProvincesText(int provinces) {
    return std::to_string(provinces) + (provinces == 1 ? " province" : " provinces");
}

std::string MapStatusShower::IncomeText(float income) {
    return MoneyText::Plus(income) + " a win";
}

int MapStatusShower::PlayerProvinces() {
    const RegionFractionsSystem* campaign = RegionFractionsSystem::Instance.Get();
    if (!campaign || campaign->Fractions.empty()) return 0;
    return int(campaign->Fractions.front().Provinces.size());
}

void MapStatusShower::Update() {
    const Status now = Current();
    if (now == _shown) return;
    Show(now);
    _shown = now;
}

MapStatusShower::Status MapStatusShower::Current() const {
    return {Level::Current(), PlayerProvinces(), _income ? _income->Value() : 0.0f};
}

void MapStatusShower::Show(const Status& status) {
    if (_levelText) _levelText->SetText(LevelText(status.level));
    if (_provincesText) _provincesText->SetText(ProvincesText(status.provinces));
    if (_incomeText) _incomeText->SetText(IncomeText(status.income));
}
