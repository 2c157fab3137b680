// One fixed step of a 10-node battle (unit motion, arrivals, contacts and fights) with a given
// number of units in flight, to compare with the 16.6 ms frame budget of a 60 fps phone. The area
// has the test battle's size and the game's templates, so the units have their real scale and
// crowd and touch as in a battle. Beside it runs the same battle with every pair of colliders
// tested, the yardstick the broad phase must beat, so their ratio comes from one run.
#include <benchmark/benchmark.h>

#include <algorithm>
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

void StepWith(benchmark::State& state, BroadPhaseGrid::Method broadPhase) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    Engine engine;
    engine.Physics().SetBroadPhase(broadPhase);
    StepClock& clock = engine.GetScene().CreateObject("Step Clock").AddComponent<StepClock>();
    BattleInFlight battle(engine, int(state.range(0)));
    double stepSeconds = 0;
    for (auto _ : state) {
        engine.Tick(BattleInFlight::c_frame);
        const double seconds = std::chrono::duration<double>(clock.end - clock.start).count();
        state.SetIterationTime(seconds);
        stepSeconds += seconds;
        battle.KeepFlying();
    }
    state.counters["units"] = double(engine.GetScene().FindObjectsOfType<Unit>().size());
    state.counters["resent_per_step"] = battle.ResentPerFrame();
    state.counters["contacts"] = double(engine.Physics().ContactCount());
    state.counters["ns_per_unit"] =
        1e9 * stepSeconds / double(std::max<int64_t>(1, state.iterations()) * state.range(0));
}

// The game's step. Aim: 50 ns a unit at 600 units, and never slower than the yardstick below.
void StepWithUnitsInFlight_aim_50ns_per_unit(benchmark::State& state) {
    StepWith(state, BroadPhaseGrid::Method::ByCount);
}

// The yardstick: the same battle with every pair of colliders tested.
void StepWithUnitsInFlight_testing_all_pairs(benchmark::State& state) {
    StepWith(state, BroadPhaseGrid::Method::AllPairs);
}
}  // namespace

BENCHMARK(StepWithUnitsInFlight_aim_50ns_per_unit)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StepWithUnitsInFlight_testing_all_pairs)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
