// One fixed step of a 10-node battle (unit motion, arrivals, contacts and fights) with a given
// number of units in flight, to compare with the 16.6 ms frame budget of a 60 fps phone. The area
// has the test battle's size and the game's templates, so the units have their real scale and
// crowd and touch as in a battle.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BattleInFlight.h"
#include "platform/physics/Physics2D.h"

namespace {
using Clock = std::chrono::steady_clock;

// Times the fixed step: its FixedUpdate runs first of all (it is the scene's first component),
// its routine resumes once the physics step is over.
class StepClock final : public Component {
public:
    Clock::time_point start, end;

    void Start() override { StartRoutine(Watch()); }
    void FixedUpdate() override { start = Clock::now(); }

private:
    Routine Watch() {
        for (;;) {
            co_await Wait::FixedStep();
            end = Clock::now();
        }
    }
};

void StepWithUnitsInFlight(benchmark::State& state) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    Engine engine;
    StepClock& clock = engine.GetScene().CreateObject("Step Clock").AddComponent<StepClock>();
    BattleInFlight battle(engine, int(state.range(0)));
    for (auto _ : state) {
        engine.Tick(BattleInFlight::c_frame);
        state.SetIterationTime(std::chrono::duration<double>(clock.end - clock.start).count());
        battle.KeepFlying();
    }
    state.counters["units"] = double(engine.GetScene().FindObjectsOfType<Unit>().size());
    state.counters["resent_per_step"] = battle.ResentPerFrame();
    state.counters["contacts"] = double(engine.Physics().ContactCount());
}
}  // namespace

BENCHMARK(StepWithUnitsInFlight)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
