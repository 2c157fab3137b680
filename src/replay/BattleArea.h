// A battle area laid out as a record keeps it: provinces at world positions with their owners and
// power levels, no map around them. A replay plays on one, and so do the battle's tests.
#pragma once

#include <string>
#include <vector>

#include "replay/BattleRecord.h"

class Region;
class Scene;
class WorldState;

namespace BattleArea {
// Makes the area as a region of `world`, ready for a battle's launch.
Region& Make(Scene& scene, WorldState& world, const std::string& name,
             const std::vector<RecordedProvince>& provinces);
}  // namespace BattleArea
