/*
 * Gathers the map's unsaved region changes into one batch of the save store; the battle's start
 * event and the application's end both lead to the same static method.
 */
#include "worldmap/model/SaveProvinceSystem.h"

#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/WorldState.h"

void SaveProvinceSystem::Save() {
    if (!WorldState::Current) return;
    // Must be open before the loop, so that every region's save falls inside it.
    SaveStore::Batch oneWrite(Engine::Current().Saves());
    for (const Ref<Region>& region : WorldState::Current->Regions)
        if (region && region->SaveData.IsDirty) region->Save();
}

void SaveProvinceSystem::Start() {
    if (BattleStart) BattleStart->AddListener([] { Save(); });
}

void SaveProvinceSystem::OnApplicationQuit() {
    std::ostringstream line;
    line << "Application ending after " << GetTime().realtimeSinceStartup << " seconds";
    Log::Info(line.str());
    Save();
}
