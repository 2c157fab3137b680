// The neighbour queries on the real world map; compare against the 16.6 ms frame of a 60 fps
// phone. One query over a region and its neighbour regions, the way the world AI and the map
// events ask, and the player's attack targets over the whole map, built once per visit of the
// map as part of the campaign start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"
#include "worldmap/procedural/ProvinceNeibors.h"

using Tamber::ProceduralLevels::NeiborHelper;
using Tamber::ProceduralLevels::ProvinceNeibors;

namespace {

// The world AI's query: ten nearest, 25 degrees apart.
constexpr float c_aiSegmentAngel = 25;

// The authored map in a scene, every province knowing its region as after the regions' start.
struct WorldMap {
    WorldMap() {
        Log::SetEcho(false);
        Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
        regions = WorldMapLoader::BuildRegions(engine.GetScene());
        for (const Ref<Region>& region : regions)
            for (size_t i = 0; i < region->Provinces.size(); ++i) {
                region->Provinces[i]->ParentRegion = region;
                region->Provinces[i]->id = int(i);
                all.push_back(region->Provinces[i]);
            }
    }
    Region* Find(const std::string& name) const {
        for (const Ref<Region>& region : regions)
            if (region->Name() == name) return region.Get();
        return nullptr;
    }

    Engine engine;
    std::vector<Ref<Region>> regions;
    std::vector<ProvincePtr> all;
};

// One query for a province of the region over the region and its neighbour regions; the
// provinces take turns as the target.
void BM_RegionNeighbourQuery(benchmark::State& state, const char* regionName) {
    WorldMap map;
    Region* region = map.Find(regionName);
    if (!region) return state.SkipWithError("region not on the map");
    const auto candidates = NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(*region);
    size_t next = 0;
    for (auto _ : state) {
        const Province& target = *region->Provinces[next++ % region->Provinces.size()];
        benchmark::DoNotOptimize(
            NeiborHelper::GetProvinceNeibor(candidates, target, NeiborHelper::c_sortCount,
                                            c_aiSegmentAngel, NeiborHelper::c_distCountRule, 0));
    }
    state.counters["candidates"] = double(candidates.size());
}
BENCHMARK_CAPTURE(BM_RegionNeighbourQuery, France, "France")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RegionNeighbourQuery, China, "China")->Unit(benchmark::kMicrosecond);

SceneObject& Marker(Scene& scene, SceneObject* parent) {
    SceneObject& marker = scene.CreateObject("Marker", parent);
    scene.CreateObject("Flag", &marker).AddComponent<SpriteRenderer>();
    return marker;
}

SceneObject& Button(Scene& scene, SceneObject* parent) {
    SceneObject& button = scene.CreateObject("Button", parent);
    button.AddComponent<ProvinceBase>();
    return button;
}

// The campaign start's attack targets with the country as the player's: the query for every
// player province over the whole map, the markers and the first button (the others follow one
// per frame).
void BM_GenerateNeibors(benchmark::State& state, const char* country) {
    WorldMap map;
    Region* region = map.Find(country);
    if (!region) return state.SkipWithError("region not on the map");
    for (const ProvincePtr& province : region->Provinces) province->Fraction = 0;
    Scene& scene = map.engine.GetScene();
    size_t targets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SceneObject& object = scene.CreateObject("Neighbours");
        auto& builder = object.AddComponent<ProvinceNeibors>();
        builder._flagOffset = Marker;
        builder.ProvBase = Button;
        state.ResumeTiming();

        builder.GenerateNeibors(map.all, 0);

        state.PauseTiming();
        targets = builder.ProvinceTargets.size();
        for (const Ref<SceneObject>& marker : builder.Markers) scene.Destroy(*marker);
        scene.Destroy(object);
        scene.RunDestroys();
        state.ResumeTiming();
    }
    state.counters["player_provinces"] = double(region->Provinces.size());
    state.counters["targets"] = double(targets);
}
BENCHMARK_CAPTURE(BM_GenerateNeibors, France, "France")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateNeibors, Russia, "Russia")->Unit(benchmark::kMillisecond);

}  // namespace
