// One frame of a battle drawn by the software renderer offscreen at the phone's 1080x1920, with
// a given number of units in flight: the nodes with their flags, hats, faces and counts, and the
// units as small flag balls. The game's step between two frames is not timed.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BattleInFlight.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SdlLibrary.h"

namespace {
using Clock = std::chrono::steady_clock;

void DrawBattleWithUnitsInFlight(benchmark::State& state) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    SdlLibrary sdl(SdlLibrary::Video::Offscreen);
    Engine engine;
    engine.GetScreen() = Screen{1080, 1920};
    BattleInFlight battle(engine, int(state.range(0)));
    OffscreenCanvas canvas(engine, engine.GetServices());
    for (auto _ : state) {
        engine.Tick(BattleInFlight::c_frame);
        battle.KeepFlying();
        const Clock::time_point start = Clock::now();
        canvas.Paint();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["units"] = double(engine.GetScene().FindObjectsOfType<Unit>().size());
    state.SetLabel("aim 4 ms a frame, as the world map's");
}
}  // namespace

BENCHMARK(DrawBattleWithUnitsInFlight)
    ->Arg(150)
    ->Arg(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
