/*
 * Words the battle's result from the player's province count at its start and the count now,
 * rebuilt on each update. RememberStart must run before provinces change hands, since the
 * difference is measured from its count.
 */
#include "shell/BattleSummary.h"

#include <utility>

#include "platform/ui/Text.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldState.h"

namespace {
std::string Provinces(int count) {
    return std::to_string(count) + (count == 1 ? " province" : " provinces");
}
}  // namespace

void BattleSummary::RememberStart(std::string battleProvince) {
    _provincesAtStart = WorldState::PlayerProvinceCount();
    _battleProvince = std::move(battleProvince);
}

// Losing a battle for X while going from 5 provinces to 3 gives "X not taken; 2 provinces lost, 3
// left"; staying at 5 gives "X not taken; your 5 provinces hold".
std::string BattleSummary::Describe(bool won, int levelReached, int provincesBefore,
                                    int provincesAfter, const std::string& battleProvince) {
    const int change = provincesAfter - provincesBefore;
    // A stored level of 4 reads as "Level 5".
    if (won)
        return "Level " + std::to_string(levelReached + 1) + " reached, " + Provinces(change) +
               " taken";
    const std::string cost =
        change < 0
            ? Provinces(-change) + " lost, " + std::to_string(provincesAfter) + " left"
            : "your " + Provinces(provincesAfter) + (provincesAfter == 1 ? " holds" : " hold");
    if (!battleProvince.empty()) return battleProvince + " not taken; " + cost;
    return change < 0 ? cost : "No land taken; " + cost;
}

void BattleSummary::Update() {
    if (!_text) return;
    _text->SetText(Describe(_won, Level::Current(), _provincesAtStart,
                            WorldState::PlayerProvinceCount(), _battleProvince));
}
