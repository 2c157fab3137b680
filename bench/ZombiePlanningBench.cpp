// The zombies' planning at the map's start on the real map, both zombie fractions holding a
// third of the world: each builds its conquer plan from its main province along its own land, up
// to ten border provinces with one neighbourhood query each. It runs in the map-start event,
// inside one frame: against the 16.6 ms frame of a 60 fps phone it should stay near 12 % of it.
#include <benchmark/benchmark.h>

#include "ZombieWorld.h"

namespace {
constexpr int c_level = 12;

void ZombiePlanning(benchmark::State& state) {
    ZombieWorld world(c_level);
    int planned = 0;
    for (auto _ : state) {
        world.Plan();
        state.PauseTiming();
        planned = 0;
        for (const Ref<ZombieAILogic>& logic : world.handler->_zombieAis)
            if (logic->ConquerPlan()) planned += logic->ConquerPlan()->TargetCount();
        world.map.ai->BlockedFracs.clear();
        Log::Clear();
        state.ResumeTiming();
    }
    state.counters["planned"] = planned;
    state.SetLabel("aim 2 ms, 12 % of the 16.6 ms frame");
    // How many 60 fps frames one planning of both fractions takes.
    state.counters["frames"] = benchmark::Counter(
        double(state.iterations()) / 60, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ZombiePlanning)->Unit(benchmark::kMicrosecond);

}  // namespace
