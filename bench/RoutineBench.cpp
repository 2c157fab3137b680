// How long one frame takes to resume many waiting routines, against the 16.6 ms frame budget.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace {
struct Waiter : Component {
    int resumed = 0;
    // Never finishes, so each timed frame finds the same number of routines waiting as were
    // started.
    Routine EveryFrame() {
        for (;;) {
            co_await Wait::Frame();
            ++resumed;
        }
    }
};

void BM_ResumeWaitingRoutines(benchmark::State& state) {
    Engine engine;
    Waiter& waiter = engine.GetScene().CreateObject("waiter").AddComponent<Waiter>();
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) waiter.StartRoutine(waiter.EveryFrame());
    // One frame runs before the timed loop, keeping any first-frame work of the newly started
    // routines out of the measurement. With 1000 routines, each timed iteration is then one engine
    // tick with 1000 waiting.
    engine.Tick(1.f / 60);
    for (auto _ : state) engine.Tick(1.f / 60);
    state.counters["routines"] = count;
    state.SetLabel("aim: within the 16.6 ms frame");
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
