/*
 * Turns a typed line into a zombie fraction id and a region name, and queues the takeover on the
 * region start event. The listener then changes the owners, stores the outbreak flag, saves and
 * restarts the scene, in that order, so that the restart comes after everything is written. Bad
 * arguments throw before anything is queued, while an unknown region is only logged when the
 * listener runs.
 */
#include "zombies/ZombieConsoleCommands.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "shell/RestartScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/model/WorldState.h"
#include "zombies/ZombieFractionsHandler.h"

void ZombieConsoleCommands::Awake() {
    GetEngine().GetServices().console.AddTextCommand(
        c_spreadCommand, "Start the outbreak: FRACTION (67 or 68) takes REGION",
        [this](const std::string& arguments) { Spread(arguments); });
}

void ZombieConsoleCommands::OnDestroy() {
    GetEngine().GetServices().console.RemoveCommand(c_spreadCommand);
}

void ZombieConsoleCommands::Spread(const std::string& arguments) {
    std::istringstream words(arguments);
    int fraction = -1;
    std::string region;
    // Skipping the blanks lets getline take the rest with its inner spaces: "67 North Coast" gives
    // 67 and "North Coast", and "67" alone leaves the region empty.
    words >> fraction >> std::ws;
    std::getline(words, region);
    if (!ZombieFractionsHandler::IsZombieFraction(fraction))
        throw GameError("Not a zombie fraction: " + arguments);
    if (region.empty()) throw GameError("No region given");
    RegionFractionsSystem::OnRegionsStart.AddListener(
        [fraction, region] { SpreadOnMap(fraction, region); });
}

void ZombieConsoleCommands::SpreadOnMap(int fraction, const std::string& regionName) {
    Region* region = FindRegion(regionName);
    Fraction* zombies = Fraction::ById(fraction);
    if (!region || !zombies) {
        Log::Error("No region " + regionName + " for the zombies");
        return;
    }
    for (const ProvincePtr& province : region->Provinces) {
        // The old owner is looked up before SaveChanges receives the new id.
        if (Fraction* owner = Fraction::ById(province->Fraction))
            std::erase(owner->Provinces, province);
        region->SaveChanges(*province, fraction);
    }
    // Calling front() on an empty list is undefined, so an empty region sets no position.
    if (!region->Provinces.empty()) zombies->SetProvincePosition(region->Provinces.front());
    ZombieFractionsHandler::SetZombieIsSpawned(true);
    SaveProvinceSystem::Save();
    Log::Info(zombies->Name() + " took " + regionName + " from the console");
    RestartScene::CallRestartSceneStatic();
}

Region* ZombieConsoleCommands::FindRegion(const std::string& name) {
    if (!WorldState::Current) return nullptr;
    for (const Ref<Region>& region : WorldState::Current->Regions)
        if (region && region->Name() == name) return region.Get();
    return nullptr;
}
