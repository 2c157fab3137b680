/*
 * Works out at battle start which AI fractions have their king in the battle area. StartStage
 * first gathers the distinct AI owners of the area's provinces, then keeps those whose king
 * province is one of these same provinces.
 */
#include "battle/BossLevelDisplayGameManager.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "worldmap/model/WorldState.h"

namespace Tamber::Balance {

namespace {
// Ids outside 1 to 998 are skipped, which leaves out the player (0), the vikings (999) and unowned
// land (-1).
constexpr int c_firstAi = 1;
constexpr int c_lastAi = 998;
}  // namespace

void BossLevelDisplayGameManager::StartStage() {
    const Region* area = GameManager::CurrentRegion.Get();
    if (!area || !WorldState::Current) return;
    const auto& fractions = WorldState::Current->Fractions;
    const auto& provinces = area->Provinces;
    std::vector<int> owners;
    for (const ProvincePtr& province : provinces) {
        const int f = province->Fraction;
        if (f >= c_firstAi && f <= c_lastAi &&
            std::find(owners.begin(), owners.end(), f) == owners.end())
            owners.push_back(f);
    }
    for (int f : owners) {
        // The id is used as an index into the fraction table, so one past its end is passed over.
        if (size_t(f) >= fractions.size()) continue;
        const ProvincePtr& king = fractions[size_t(f)].ProvinceWithKing;
        if (king && std::find(provinces.begin(), provinces.end(), king) != provinces.end())
            FractionsWithKing.push_back(f);
    }
}

}  // namespace Tamber::Balance
