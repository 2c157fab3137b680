#include "worldmap/model/SaveProvinceSystem.h"

#include <sstream>

#include "battle/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "worldmap/RegionFractionsSystem.h"

void SaveProvinceSystem::Save() {
    if (!RegionFractionsSystem::Instance) return;
    SaveStore::Batch oneWrite(Engine::Current().Saves());
    for (const Ref<Region>& region : RegionFractionsSystem::Instance->Regions)
        if (region && region->SaveData.IsDirty) region->Save();
}

void SaveProvinceSystem::Start() {
    if (Tamber::Balance::GameManager::Instance)
        Tamber::Balance::GameManager::Instance->OnBattleStartEvent.AddListener([] { Save(); });
}

void SaveProvinceSystem::OnApplicationQuit() {
    std::ostringstream line;
    line << "Application ending after " << GetTime().realtimeSinceStartup << " seconds";
    Log::Info(line.str());
    Save();
}
