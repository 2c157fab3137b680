#include "shell/BattleSummary.h"

#include "platform/ui/Text.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldState.h"

namespace {
std::string Provinces(int count) {
    return std::to_string(count) + (count == 1 ? " province" : " provinces");
}
}  // namespace

void BattleSummary::RememberStart() {
    _provincesAtStart = WorldState::PlayerProvinceCount();
}

std::string BattleSummary::Describe(bool won, int levelReached, int provincesBefore,
                                    int provincesAfter) {
    const int change = provincesAfter - provincesBefore;
    if (won)
        return "Level " + std::to_string(levelReached + 1) + " reached, " + Provinces(change) +
               " taken";
    if (change < 0)
        return Provinces(-change) + " lost, " + std::to_string(provincesAfter) + " left";
    return "No land taken; your " + Provinces(provincesAfter) + " hold";
}

void BattleSummary::Update() {
    if (!_text) return;
    _text->SetText(
        Describe(_won, Level::Current(), _provincesAtStart, WorldState::PlayerProvinceCount()));
}
