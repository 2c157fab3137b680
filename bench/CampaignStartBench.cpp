// The campaign start over the real world map, from a save in which every region has a record
// (a few provinces changed hands, counters set), the player holds a country (France, or Russia
// for a large one) and every country's king position is stored: the build of the "Regions"
// scene and its first frame, in which every region is loaded and replayed, the kings and their
// balls are placed, the region links applied and the attack targets built. Aim: within the
// 16.6 ms frame of a 60 fps phone.
#include <benchmark/benchmark.h>

#include <string>

#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "scenes/RegionsScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldMapData.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {

// Every seventh province of a region has changed hands since the authored map.
constexpr size_t c_changeEvery = 7;

void PopulateSave(Engine& engine, const std::string& playerCountry) {
    SaveStore& saves = engine.Saves();
    const WorldMapData& map = WorldMapData::Get();
    const int countries = int(map.Fractions.size());
    for (const auto& region : map.Regions) {
        SaveDataRegion record;
        const size_t count = region.Provinces.size();
        record.ProvPower.assign(count, 2);
        record.ProvIncome.assign(count, 1);
        record.ProvinceZombieDeffence.assign(count, 0);
        for (size_t i = 0; i < count; ++i) {
            const bool players = region.Name == playerCountry;
            if (players || i % c_changeEvery == c_changeEvery - 1)
                record.ProvChanges.push_back(
                    {int32_t(i),
                     players ? 0 : int32_t((i * 31 + count) % size_t(countries - 1)) + 1});
        }
        SaveRecord(saves, WorldMapKeys::RegionSaveData(region.Name), record);
        for (const auto& province : region.Provinces)
            if (province.Fraction > 0 && province.Fraction < countries)
                if (const std::string& pack = map.Fractions[size_t(province.Fraction)].Pack;
                    !pack.empty())
                    saves.SaveString(WorldMapKeys::KingPosition(pack), province.Name);
    }
    saves.SaveBool(WorldMapKeys::TutorEnd, true);
    Level::SetCurrent(3);
}

void BM_CampaignStart(benchmark::State& state, const char* playerCountry) {
    Log::SetEcho(false);
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    Engine engine;
    engine.Scenes().Register(RegionsScene::Name, RegionsScene::BuildIndex, RegionsScene::Build);
    PopulateSave(engine, playerCountry);
    int64_t writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every visit after a battle comes back through a reload from inside the game.
        engine.Saves().SaveBool(WorldMapKeys::WasRestart, true);
        engine.Scenes().LoadScene(RegionsScene::Name);
        const int64_t before = engine.Saves().FileWrites();
        state.ResumeTiming();
        engine.Tick(1.f / 60);  // builds the scene at the end of the frame
        engine.Tick(1.f / 60);  // the campaign start
        state.PauseTiming();
        writes = engine.Saves().FileWrites() - before;
        benchmark::DoNotOptimize(RegionFractionsSystem::Instance.Get());
        state.ResumeTiming();
    }
    state.counters["save_writes"] = double(writes);
    const RegionFractionsSystem& campaign = *RegionFractionsSystem::Instance;
    state.counters["player_provinces"] = double(campaign.Fractions.front().Provinces.size());
    state.counters["attack_targets"] = double(campaign._neiborsGenerator->ProvinceTargets.size());
    state.counters["provinces"] = double(
        RegionFractionsSystem::GetAllProvincesFromRegions(RegionFractionsSystem::Instance->Regions)
            .size());
}
BENCHMARK_CAPTURE(BM_CampaignStart, France_aim_16ms, "France")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_CampaignStart, Russia_aim_16ms, "Russia")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
