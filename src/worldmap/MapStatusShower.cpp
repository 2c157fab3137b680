/*
 * Compares a fresh snapshot of three values with the last one shown each frame, and rewrites the
 * texts only when one differs.
 */
#include "worldmap/MapStatusShower.h"

#include "economy/IncomeUpgrade.h"
#include "economy/MoneyText.h"
#include "platform/ui/Text.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldState.h"

std::string MapStatusShower::LevelText(int level) {
    // Stored levels count from 0, so level 0 reads "LEVEL 1".
    return "LEVEL " + std::to_string(level + 1);
}

std::string MapStatusShower::ProvincesText(int provinces) {
    return std::to_string(provinces) + (provinces == 1 ? " province" : " provinces");
}

std::string MapStatusShower::IncomeText(float income) {
    return MoneyText::Plus(income) + " a win";
}

void MapStatusShower::Update() {
    const Status now = Current();
    // _shown starts with -1 in every field, which a real count does not match, so the first frame
    // fills the texts.
    if (now == _shown) return;
    Show(now);
    _shown = now;
}

MapStatusShower::Status MapStatusShower::Current() const {
    // Without an income source the bar shows an income of 0.
    return {Level::Current(), WorldState::PlayerProvinceCount(), _income ? _income->Value() : 0.0f};
}

void MapStatusShower::Show(const Status& status) {
    if (_levelText) _levelText->SetText(LevelText(status.level));
    if (_provincesText) _provincesText->SetText(ProvincesText(status.provinces));
    if (_incomeText) _incomeText->SetText(IncomeText(status.income));
}
