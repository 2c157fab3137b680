/*
 * Counts down the defences of the player's provinces and places fortification markers on their map
 * objects. UpdateDefence works once per component, while DrawFortification marks every listed
 * province whatever its turns; both end in SpawnFort, which does nothing without a map object or a
 * template.
 */
#include "zombies/FortificationDrawer.h"

#include "platform/core/SceneObject.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
// A defence with this many turns left or more still holds on the next visit.
constexpr int c_turnsShownAsFort = 2;

std::vector<ProvincePtr> PlayerProvinces() {
    const Fraction* player = Fraction::ById(WorldState::c_playerFraction);
    return player ? player->Provinces : std::vector<ProvincePtr>{};
}
}  // namespace

void FortificationDrawer::UpdateDefence() {
    if (_initialized) return;
    for (const ProvincePtr& province : PlayerProvinces()) {
        const int turns = province->ZombieDefenceTurns();
        if (turns <= 0) continue;
        province->SetZombieDefenceTurns(turns - 1);
        if (province->ParentRegion) province->ParentRegion->SaveData.IsDirty = true;
        // Tests the count from before the step down: 2 is saved as 1 and shows a fortification, 1
        // is saved as 0 and shows none. The marked provinces are thus the ones whose defence still
        // stops a plan made afterwards.
        if (turns >= c_turnsShownAsFort) SpawnFort(*province);
    }
    _initialized = true;
}

void FortificationDrawer::DrawFortification() {
    for (const ProvincePtr& province : PlayerProvinces()) SpawnFort(*province);
}

void FortificationDrawer::SpawnFort(const Province& province) {
    if (province.ProvinceObject) SpawnFort(*province.ProvinceObject);
}

void FortificationDrawer::SpawnFort(SceneObject& provinceUnit) {
    if (!_fortificationMarker) return;
    const Vector3 at = provinceUnit.GetTransform().Position() + Vector3{_offset.x, _offset.y, 0};
    SceneObject& fort = GetObject().GetScene().Instantiate(_fortificationMarker, at, &provinceUnit);
    if (_provinceNeibors) _provinceNeibors->Markers.push_back(&fort);
}
