/*
 * Ties a sweep over the campaign's dirty regions to the battle start event; the sweep is static,
 * so its listener captures no component.
 */
#include "worldmap/SaveProvinceSystem.h"

#include "battle/GameManager.h"
#include "worldmap/RegionFractionsSystem.h"

void SaveProvinceSystem::Save() {
    if (!RegionFractionsSystem::Instance) return;
    for (const Ref<Region>& region : RegionFractionsSystem::Instance->Regions)
        if (region && region->SaveData.IsDirty) region->Save();
}

void SaveProvinceSystem::Start() {
    if (Tamber::Balance::GameManager::Instance)
        Tamber::Balance::GameManager::Instance->OnBattleStartEvent.AddListener([] { Save(); });
}
