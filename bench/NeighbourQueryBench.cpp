// The neighbour queries on the real world map; compare against the 16.6 ms frame of a 60 fps
// phone. One query over a region and its neighbour regions, the way the world AI and the map
// events ask it, candidates looked up and all, and the player's attack targets over the whole
// map, built once per visit of the map as part of the campaign start.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/AiHelper.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"
#include "worldmap/procedural/ProvinceNeibors.h"

using Tamber::ProceduralLevels::NeiborHelper;
using Tamber::ProceduralLevels::ProvinceNeibors;

namespace {

size_t Candidates(const Region& region) {
    return NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(region).size();
}

// The authored map in a scene, every province knowing its region as after the regions' start.
struct WorldMap {
    WorldMap() {
        Log::SetEcho(false);
        Resources::SetRoot(BuildInfo::DefaultAssetsDir());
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
    // The region whose query looks through the most provinces.
    Region* MostCandidates() const {
        Region* worst = nullptr;
        for (const Ref<Region>& region : regions)
            if (!worst || Candidates(*region) > Candidates(*worst)) worst = region.Get();
        return worst;
    }

    Engine engine;
    std::vector<Ref<Region>> regions;
    std::vector<ProvincePtr> all;
};

// The world AI's query for a province of the region, as the game asks it through AiHelper: the
// candidates, the region's provinces and those of its neighbour regions, are looked up for every
// query (the region checks its kept list against its lists, then ranks the nearest). The
// provinces take turns as the target. Aim: 5 us a query.
void BM_RegionNeighbourQuery(benchmark::State& state, const char* regionName) {
    WorldMap map;
    Region* region = regionName ? map.Find(regionName) : map.MostCandidates();
    if (!region) return state.SkipWithError("region not on the map");
    size_t next = 0;
    for (auto _ : state) {
        const Province& target = *region->Provinces[next++ % region->Provinces.size()];
        benchmark::DoNotOptimize(AiHelper::NeighboursInReach(target));
    }
    state.counters["candidates"] = double(Candidates(*region));
    state.SetLabel(region->Name());
}
BENCHMARK_CAPTURE(BM_RegionNeighbourQuery, France_aim_5us, "France")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RegionNeighbourQuery, China_aim_5us, "China")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RegionNeighbourQuery, Worst_aim_5us, nullptr)->Unit(benchmark::kMicrosecond);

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
    state.SetLabel("part of the campaign start: aim 16.6 ms");
}
BENCHMARK_CAPTURE(BM_GenerateNeibors, France, "France")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateNeibors, Russia, "Russia")->Unit(benchmark::kMillisecond);

}  // namespace
