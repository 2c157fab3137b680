// One whole world AI turn on the real map at level 12: every AI country attacks from its king,
// the kings follow, twelve upgrade attempts each. Turns follow one another as in a campaign, so
// the map fills with conquests as the iterations go. Against the 16.6 ms frame of a 60 fps phone
// the turn is spread over one frame per fraction by the game; here it runs in one go.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "RealMap.h"
#include "ZombieWorld.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"

namespace {
constexpr int c_level = 12;
constexpr double c_frameSeconds = 1.0 / 60;
constexpr const char* c_oneFrameAim = "the whole turn in one go: aim 16.6 ms";
using Clock = std::chrono::steady_clock;

// How many 60 fps frames one turn takes.
void ReportFrames(benchmark::State& state) {
    state.counters["frames"] =
        benchmark::Counter(double(state.iterations()) * c_frameSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The moves and upgrades alone: the debug key's turn.
void AiTurn(benchmark::State& state) {
    RealMap map(c_level);
    for (auto _ : state) {
        map.ai->BotTurn();
        state.PauseTiming();
        Log::Clear();
        state.ResumeTiming();
    }
    ReportFrames(state);
    state.SetLabel(c_oneFrameAim);
}
BENCHMARK(AiTurn)->Unit(benchmark::kMillisecond);

// The turn as the way back from a battle plays it: one fraction per engine frame, then the
// kings and the changed regions written to the save file. Engine frames of the whole map count.
void AiTurnAsPlayed(benchmark::State& state) {
    RealMap map(c_level);
    int64_t waited = 0;
    double longestFrames = 0;  // each turn's longest frame, added up
    for (auto _ : state) {
        const RoutineHandle turn = map.ai->StartRoutine(map.ai->BotTurnAsync());
        double longest = 0;
        while (map.ai->IsRoutineRunning(turn)) {
            const Clock::time_point start = Clock::now();
            map.engine.Tick(float(c_frameSeconds));
            longest =
                std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            ++waited;
        }
        longestFrames += longest;
        state.PauseTiming();
        Log::Clear();
        state.ResumeTiming();
    }
    ReportFrames(state);
    // What the player sees: the engine frames from the turn's start to its end, whatever each
    // of them costs.
    state.counters["frames_the_player_waits"] =
        benchmark::Counter(double(waited), benchmark::Counter::kAvgIterations);
    // The turn is spread over those frames so that none of them holds up the player's 60 fps:
    // the longest of a turn's frames, on average over the turns.
    state.counters["longest_frame_ms"] =
        benchmark::Counter(longestFrames * 1e3, benchmark::Counter::kAvgIterations);
    state.SetLabel("the longest frame waited: aim 16.6 ms");
    state.counters["file_writes"] = benchmark::Counter(double(map.engine.Saves().FileWrites()),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(AiTurnAsPlayed)->Unit(benchmark::kMillisecond);

// The turn with both zombie fractions holding a third of the world, each carrying out the plan
// it made at the map's start. Every turn starts from the same world: the zombies' plans take
// many provinces a turn, so a campaign of turns would soon be a world of zombies.
void AiTurnWithZombies(benchmark::State& state) {
    ZombieWorld world(c_level);
    for (auto _ : state) {
        state.PauseTiming();
        world.Restore();
        world.Plan();
        Log::Clear();
        state.ResumeTiming();
        world.map.ai->BotTurn();
    }
    ReportFrames(state);
    state.counters["zombie_share"] = world.ZombieShare();
    state.SetLabel(c_oneFrameAim);
}
BENCHMARK(AiTurnWithZombies)->Unit(benchmark::kMillisecond);

}  // namespace
