// One whole frame of a 10-node battle at the fixed rate, so one physics step a frame: the finger
// held on the field and moving, the input looking under it, the units' motion, arrivals,
// contacts and fights, the routines and every component's update; compare with the 16.6 ms frame
// of a 60 fps phone. The area has the test battle's size and the game's templates, so the units
// have their real scale and crowd and touch as in a battle, and the bases send at each other, so
// hundreds of fights go on at once. Beside it runs the same battle with every pair of colliders
// tested, the yardstick the broad phase must beat, so their ratio comes from one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "BattleInFlight.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace {
using Clock = std::chrono::steady_clock;

// Told beside the figures: the streams meet in the hundreds, yet few contacts live at a time.
const bool c_contactsNoted =
    (benchmark::AddCustomContext("live_contacts",
                                 "few by the game's rules: a touch stops both units and the next "
                                 "enemy to touch a stopped one kills it at once, so a contact "
                                 "lasts a step or two"),
     true);

// A finger pressed on the field that sweeps to and fro across it, over the fights and the
// nodes, so the battle's input tests what lies under it every frame, as while the player drags.
class Finger {
public:
    explicit Finger(Engine& engine) : _engine(engine) {
        Move();
        _engine.GetInput().FeedMouseButton(0, true);
    }

    void Move() {
        const Camera* camera = _engine.GetScene().FindObjectOfType<Camera>();
        if (!camera) return;
        const float phase = float(++_frames) * c_sweepPerFrame;
        const Vector3 world{c_sweepHalfWidth * std::sin(phase), c_sweepHalfHeight * std::cos(phase),
                            0};
        const Vector3 screen = camera->WorldToScreenPoint(world);
        _engine.GetInput().FeedMouseMove(screen.x, screen.y);
    }

private:
    static constexpr float c_sweepPerFrame = 0.05f;  // radians: a sweep takes about 2.5 s
    static constexpr float c_sweepHalfWidth = 1.8f, c_sweepHalfHeight = 0.8f;

    Engine& _engine;
    int _frames = 0;
};

void StepWith(benchmark::State& state, BroadPhaseGrid::Method broadPhase) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    Engine engine;
    engine.Physics().SetBroadPhase(broadPhase);
    BattleInFlight battle(engine, int(state.range(0)));
    Finger finger(engine);
    double frameSeconds = 0, contacts = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine.Tick(BattleInFlight::c_frame);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        frameSeconds += seconds;
        contacts += double(engine.Physics().ContactCount());
        battle.KeepFlying();
        finger.Move();
    }
    const double frames = double(std::max<int64_t>(1, state.iterations()));
    state.counters["units"] = double(engine.GetScene().FindObjectsOfType<Unit>().size());
    state.counters["resent_per_step"] = battle.ResentPerFrame();
    state.counters["live_contacts"] = contacts / frames;
    state.counters["ns_per_unit"] = 1e9 * frameSeconds / (frames * double(state.range(0)));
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
