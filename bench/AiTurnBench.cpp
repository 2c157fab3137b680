// One whole world AI turn on the real map at level 12: every AI country attacks from its king,
// the kings follow, twelve upgrade attempts each. Turns follow one another as in a campaign, so
// the map fills with conquests as the iterations go. Against the 16.6 ms frame of a 60 fps phone
// the turn is spread over one frame per fraction by the game; here it runs in one go.
#include <benchmark/benchmark.h>

#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldAiSettings.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

namespace {
constexpr int c_level = 12;
constexpr double c_frameSeconds = 1.0 / 60;

// How many 60 fps frames one turn takes.
void ReportFrames(benchmark::State& state) {
    state.counters["frames"] =
        benchmark::Counter(double(state.iterations()) * c_frameSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The map as the campaign start leaves it: regions initialised, the viking fraction appended,
// every fraction's king on one of its provinces.
class RealMap {
public:
    RealMap() {
        Log::SetEcho(false);
        Resources::SetRoot(BuildInfo::DefaultAssetsDir());
        Level::SetCurrent(c_level);
        SceneObject& world = engine.GetScene().CreateObject("Regions");
        controller = &world.AddComponent<RegionFractionsSystem>();
        // The campaign's own start is not measured here; the map is set up below.
        controller->SetEnabled(false);
        WorldMapLoader::Load(*controller);
        Fraction vikings;
        vikings.Pack = WorldMapLoader::VikingPack();
        controller->Fractions.push_back(vikings);
        Region::InitAll(controller->Regions);
        for (Fraction& fraction : controller->Fractions)
            if (!fraction.Provinces.empty()) fraction.ProvinceWithKing = fraction.Provinces[0];
        ai = &world.AddComponent<AIGlobalMapManager>();
        ai->_upgradeProvinces->_incomeUpgradeShare = WorldAiSettings::Load().IncomeUpgradeShare;
    }

    Engine engine;
    RegionFractionsSystem* controller = nullptr;
    AIGlobalMapManager* ai = nullptr;
};

// The moves and upgrades alone: the debug key's turn.
void AiTurn(benchmark::State& state) {
    RealMap map;
    for (auto _ : state) {
        map.ai->BotTurn();
        state.PauseTiming();
        Log::Clear();
        state.ResumeTiming();
    }
    ReportFrames(state);
}
BENCHMARK(AiTurn)->Unit(benchmark::kMillisecond);

// The turn as the way back from a battle plays it: one fraction per engine frame, then the
// kings and the changed regions written to the save file. Engine frames of the whole map count.
void AiTurnAsPlayed(benchmark::State& state) {
    RealMap map;
    int64_t waited = 0;
    for (auto _ : state) {
        const RoutineHandle turn = map.ai->StartRoutine(map.ai->BotTurnAsync());
        while (map.ai->IsRoutineRunning(turn)) {
            map.engine.Tick(float(c_frameSeconds));
            ++waited;
        }
        state.PauseTiming();
        Log::Clear();
        state.ResumeTiming();
    }
    ReportFrames(state);
    // What the player sees: the engine frames from the turn's start to its end, whatever each
    // of them costs.
    state.counters["frames_the_player_waits"] =
        benchmark::Counter(double(waited), benchmark::Counter::kAvgIterations);
    state.counters["file_writes"] = benchmark::Counter(double(map.engine.Saves().FileWrites()),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(AiTurnAsPlayed)->Unit(benchmark::kMillisecond);

}  // namespace
