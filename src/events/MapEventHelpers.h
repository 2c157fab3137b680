// What the map events read and change of the campaign: the player's provinces, a fair draw
// among provinces, a province handed over and a country's king put on the map. Guards for a
// map without a campaign live here, once.
#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "worldmap/model/Province.h"

class RegionFractionsSystem;
class ScaleRegionBallsSystem;

namespace MapEventHelpers {
RegionFractionsSystem* Campaign();
// The player's provinces; none without a campaign.
std::vector<ProvincePtr> PlayerProvinces();
// One entry drawn uniformly; null from an empty list.
ProvincePtr Draw(const std::vector<ProvincePtr>& provinces, Random& random);
// Gives the province to the fraction through its region's record and paints it in the new
// owner's colour.
void GiveProvince(const ProvincePtr& province, int fraction);
// The fraction's king moves to the province; a fraction without a king's ball (one back on the
// map) gets one, scaled with the others.
void CrownKing(int fraction, const ProvincePtr& province, ScaleRegionBallsSystem* scale);
}  // namespace MapEventHelpers
