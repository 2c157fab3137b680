// What a visit of the world map costs before anything moves, against the 16.6 ms frame of a
// 60 fps phone: building the whole authored map into the scene, and loading, replaying and
// repairing every region's record from a save of a game well under way.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"

namespace {
// Both run at every visit of the map, inside the frame the campaign starts in.
constexpr const char* c_campaignStartAim = "part of the campaign start: aim 16.6 ms";

void UseGameAssets() {
    Log::SetEcho(false);
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
}

// The campaign controller with the authored fractions and the whole map in its scene.
struct World {
    World() {
        UseGameAssets();
        SceneObject& object = engine.GetScene().CreateObject("Regions");
        controller = &object.AddComponent<RegionFractionsSystem>();
        WorldMapLoader::Load(*controller);
    }

    // Every third province changed hands and carries upgrades; the records are written.
    void PlayForAWhile() {
        Region::InitAll(controller->Regions);
        const int fractions = int(controller->Fractions.size());
        int turn = 0;
        for (const Ref<Region>& region : controller->Regions)
            for (size_t i = 0; i < region->Provinces.size(); ++i, ++turn) {
                if (turn % 3 != 0) continue;
                region->SaveChanges(int(i), 1 + turn % (fractions - 1));
                region->Provinces[i]->SetPowerLevel(turn % 6);
                region->Provinces[i]->SetIncomeLevel(turn % 4);
            }
        SaveProvinceSystem::Save();
    }

    void ForgetOwners() {
        for (Fraction& fraction : controller->Fractions) fraction.Provinces.clear();
        for (const Ref<Region>& region : controller->Regions) region->SaveData = {};
    }

    Engine engine;
    RegionFractionsSystem* controller = nullptr;
};

// One "Regions" visit's map: every region object with its provinces, meshes and neighbours.
void BM_BuildWorld(benchmark::State& state) {
    UseGameAssets();
    SkinArray::LoadCatalogue();
    Engine engine;
    WorldMapLoader::BuildRegions(engine.GetScene());  // the map is read once per process
    engine.GetScene().Unload();
    size_t provinces = 0;
    for (auto _ : state) {
        const std::vector<Ref<Region>> regions = WorldMapLoader::BuildRegions(engine.GetScene());
        state.PauseTiming();
        provinces = 0;
        for (const Ref<Region>& region : regions) provinces += region->Provinces.size();
        engine.GetScene().Unload();
        state.ResumeTiming();
    }
    state.counters["provinces"] = double(provinces);
    state.SetLabel(c_campaignStartAim);
}
BENCHMARK(BM_BuildWorld)->Unit(benchmark::kMillisecond);

// Every region's record read, replayed and repaired at the campaign start, from a populated
// save; the save file is written once for the whole map, or not at all when nothing changed.
void BM_LoadAllRegionRecords(benchmark::State& state) {
    World world;
    world.PlayForAWhile();
    const int64_t writesBefore = world.engine.Saves().FileWrites();
    for (auto _ : state) {
        state.PauseTiming();
        world.ForgetOwners();
        state.ResumeTiming();
        Region::InitAll(world.controller->Regions);
    }
    state.counters["file_writes"] =
        double(world.engine.Saves().FileWrites() - writesBefore) / double(state.iterations());
    state.SetLabel(c_campaignStartAim);
}
BENCHMARK(BM_LoadAllRegionRecords)->Unit(benchmark::kMillisecond);

// Writing the map after a battle that changed one province of every region.
void BM_SaveEveryRegion(benchmark::State& state) {
    World world;
    world.PlayForAWhile();
    int owner = 1;
    for (auto _ : state) {
        state.PauseTiming();
        owner = owner % 5 + 1;
        for (const Ref<Region>& region : world.controller->Regions) region->SaveChanges(0, owner);
        state.ResumeTiming();
        SaveProvinceSystem::Save();
    }
    state.SetLabel("in the frame a battle ends: aim 16.6 ms");
}
BENCHMARK(BM_SaveEveryRegion)->Unit(benchmark::kMillisecond);

}  // namespace
