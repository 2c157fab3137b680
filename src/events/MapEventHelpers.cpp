/*
 * Gives the map events one guarded way to the campaign: where there is none, the functions here
 * return null or an empty list, or do nothing.
 */
#include "events/MapEventHelpers.h"

#include "platform/core/SceneObject.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/ScaleRegionBallsSystem.h"

namespace MapEventHelpers {

RegionFractionsSystem* Campaign() {
    return RegionFractionsSystem::Instance.Get();
}

std::vector<ProvincePtr> PlayerProvinces() {
    const RegionFractionsSystem* campaign = Campaign();
    if (!campaign || campaign->Fractions.empty()) return {};
    // The first fraction is the player's. The list is returned as a copy, so a caller can go on
    // using it while provinces change hands.
    return campaign->Fractions.front().Provinces;
}

ProvincePtr Draw(const std::vector<ProvincePtr>& provinces, Random& random) {
    if (provinces.empty()) return nullptr;
    return provinces[size_t(random.Range(0, int(provinces.size())))];
}

void GiveProvince(const ProvincePtr& province, int fraction) {
    if (RegionFractionsSystem* campaign = Campaign())
        campaign->HandOverProvince(province, fraction);
}

void CrownKing(int fraction, const ProvincePtr& province, ScaleRegionBallsSystem* scale) {
    RegionFractionsSystem* campaign = Campaign();
    if (!campaign || !campaign->IsFractionId(fraction) || !province) return;
    Fraction& owner = campaign->Fractions[size_t(fraction)];
    owner.SetAsMainProvince(province);
    // A ball hidden earlier, as when a nuke struck the king's province, is switched on again
    // instead of being made twice.
    if (owner.MainBall) {
        owner.MainBall->GetObject().SetActive(true);
        return;
    }
    campaign->PlaceMainBall(owner);
    // Tested again because placing the ball may have left the fraction without one.
    if (scale && owner.MainBall) scale->AddBall(owner.MainBall->GetObject());
}

}  // namespace MapEventHelpers
