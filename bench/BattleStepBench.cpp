// One fixed step of a 10-node battle (unit motion, arrivals, contacts and fights) with a given
// number of units in flight, to compare with the 16.6 ms frame budget of a 60 fps phone. The area
// has the test battle's size and the game's templates, so the units have their real scale and
// crowd and touch as in a battle. Each side's nodes send across to the other side and to their
// own: streams cross, reinforce and annihilate. A unit that lands or dies is sent again between
// two frames, and node counts are topped up, so no node falls and the count in flight holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/BuildInfo.h"
#include "battle/GameManager.h"
#include "battle/IUnit.h"
#include "battle/Node.h"
#include "battle/PoolUnits.h"
#include "battle/Unit.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "scenes/BattleScene.h"
#include "worldmap/Region.h"
#include "worldmap/RegionFractionsSystem.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int c_nodes = 10;
// Two rows of five across the test battle area's extent (3.6 by 1.4 world units).
constexpr float c_columnStep = 0.9f, c_left = -1.6f, c_rowY = 0.7f;
constexpr float c_sendScale = 0.3f;  // a unit's scale against its target node's
constexpr float c_frame = 0.02f;     // one fixed step a frame
constexpr int c_stock = 5000;        // a node's count, topped up now and then
constexpr int c_topUpEvery = 50;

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

BattleSceneSettings BenchSettings() {
    BattleSceneSettings settings = BattleSceneSettings::Load();
    LevelBalanceSave quiet;
    quiet.EnemyReaction = 1e6f;
    settings.Balance.Levels = {quiet};
    return settings;
}

Region& MakeArea(Scene& scene) {
    Region& region = scene.CreateObject("Area").AddComponent<Region>();
    for (int i = 0; i < c_nodes; ++i) {
        SceneObject& shape = scene.CreateObject("Province", &region.GetObject());
        const float x = c_left + c_columnStep * float(i % 5);
        shape.GetTransform().SetPosition({x, i < 5 ? c_rowY : -c_rowY});
        auto province = std::make_shared<Province>();
        province->ProvinceObject = &shape;
        province->Fraction = i < 5 ? 0 : 1;
        province->ParentRegion = &region;
        province->id = i;
        region.Provinces.push_back(province);
    }
    return region;
}

struct Flight {
    IUnit* unit;
    Node* from;
    Node* to;
};

// The unit leaves `from` for `to`, `along` of the way there, as a send makes it.
void Fly(const Flight& flight, float along) {
    IUnit& unit = *flight.unit;
    const float scale = flight.to->GetTransform().LocalScale().y * c_sendScale;
    unit.GetSceneObject().GetTransform().SetLocalScale({scale, scale, scale});
    unit.SetFraction(flight.from->Fraction());
    unit.MoveTo(*flight.to);
    const Vector2 a = flight.from->WorldPosition(), b = flight.to->WorldPosition();
    unit.SetHardPosition(Vector3(a + (b - a) * along));
    unit.Activate();
}

// Node i sends to node 3i + 5 round the ring: across to the other row, or along its own. Each
// unit takes off as it is made, spread along its way, so the pool hands out a fresh one next.
std::vector<Flight> Launch(const std::vector<Ref<Node>>& nodes, int count, Random& random) {
    std::vector<Flight> flights;
    for (int i = 0; i < count; ++i) {
        const size_t from = size_t(i % c_nodes), to = size_t((i * 3 + 5) % c_nodes);
        flights.push_back({&PoolUnits::GetUnit(), nodes[from].Get(),
                           nodes[to == from ? (to + 1) % c_nodes : to].Get()});
        Fly(flights.back(), random.Value());
    }
    return flights;
}

void TopUp(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) node->SetUnitCount(c_stock);
}

void StepWithUnitsInFlight(benchmark::State& state) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    Engine engine;
    StepClock& clock = engine.GetScene().CreateObject("Step Clock").AddComponent<StepClock>();
    const BattleScene::Parts parts = BattleScene::Build(engine, BenchSettings());
    parts.regions->Fractions.resize(2);
    engine.Tick(c_frame);
    Tamber::Balance::GameManager::FractionCount.Clear();
    Tamber::Balance::GameManager::LunchBattle(MakeArea(engine.GetScene()));
    engine.Tick(c_frame);
    const std::vector<Ref<Node>>& nodes = parts.manager->Nodes;
    for (const Ref<Node>& node : nodes) node->SetMaxUnit(c_stock);
    TopUp(nodes);
    const std::vector<Flight> flights = Launch(nodes, int(state.range(0)), engine.GetRandom());
    size_t frames = 0, resent = 0;
    for (auto _ : state) {
        engine.Tick(c_frame);
        state.SetIterationTime(std::chrono::duration<double>(clock.end - clock.start).count());
        for (const Flight& flight : flights)
            if (!flight.unit->IsActive()) {
                Fly(flight, 0);
                ++resent;
            }
        if (++frames % c_topUpEvery == 0) TopUp(nodes);
    }
    state.counters["units"] = double(engine.GetScene().FindObjectsOfType<Unit>().size());
    state.counters["resent_per_step"] = double(resent) / double(frames);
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
