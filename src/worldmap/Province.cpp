/*
 * Answers queries about a province, with fallbacks where its object, region or stored entry is
 * absent.
 */
#include "worldmap/Province.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "worldmap/Region.h"

std::string Province::Name() const { return ProvinceObject ? ProvinceObject->Name() : "Empty"; }

Vector3 Province::Pos() const {
    return ProvinceObject ? ProvinceObject->GetTransform().Position() : Vector3{};
}

// With three stored entries, id 3 reads as 0; a stored 7 reads as 5.
int Province::PowerLevel() const {
    if (!ParentRegion) return 0;
    const auto& power = ParentRegion->SaveData.ProvPower;
    if (id < 0 || size_t(id) >= power.size()) return 0;
    return std::clamp(power[size_t(id)], 0, c_maxLevel);
}
