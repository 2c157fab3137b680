// One physics step of a 10-node battle with units in flight, to compare with the 16.6 ms frame
// budget of a 60 fps phone. The units fly between two columns of nodes far apart, both ways, so
// the step measured is their motion and the contact tests, not arrivals.
#include <benchmark/benchmark.h>

#include <cmath>

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "battle/Unit.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "scenes/BattleScene.h"
#include "worldmap/Region.h"

namespace {
BattleSceneSettings BenchSettings() {
    BattleSceneSettings settings;
    LevelBalanceSave quiet;
    quiet.EnemyReaction = 1e6f;
    settings.Balance.Levels = {quiet};
    return settings;
}

Region& MakeArea(Scene& scene) {
    Region& region = scene.CreateObject("Area").AddComponent<Region>();
    for (int i = 0; i < 10; ++i) {
        SceneObject& shape = scene.CreateObject("Province", &region.GetObject());
        shape.GetTransform().SetPosition({i < 5 ? -2000.f : 2000.f, float(i % 5) * 4.f});
        auto province = std::make_shared<Province>();
        province->ProvinceObject = &shape;
        province->Fraction = 0;
        province->ParentRegion = &region;
        province->id = i;
        region.Provinces.push_back(province);
    }
    return region;
}

void StepWithUnitsInFlight(benchmark::State& state) {
    Engine engine;
    const BattleScene::Parts parts = BattleScene::Build(engine, BenchSettings());
    engine.Tick(1.f / 60);
    Tamber::Balance::GameManager::FractionCount.Clear();
    Tamber::Balance::GameManager::LunchBattle(MakeArea(engine.GetScene()));
    engine.Tick(1.f / 60);
    const int units = int(state.range(0));
    auto& nodes = parts.manager->Nodes;
    // Each node of the left side sends to the node facing it on the right, and back.
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->SetMaxUnit(units);
        nodes[i]->SetUnitCount(units / int(nodes.size()) + 1);
        nodes[i]->SendUnitsTo(*nodes[(i + 5) % nodes.size()]);
    }
    // Launching takes 0.07 s a unit; then the lines of units are in flight for a while.
    while (engine.GetTime().time < 0.07 * double(units) / double(nodes.size()) + 0.2)
        engine.Tick(1.f / 60);
    engine.GetTime().timeScale = 0;  // frames of no game time: no more steps besides ours
    Physics2D& physics = engine.Physics();
    for (auto _ : state) {
        engine.GetScene().RunFixedUpdate();
        physics.Step(engine.GetTime().fixedDeltaTime);
    }
    state.counters["units"] = double(engine.GetScene().FindObjectsOfType<Unit>().size());
}
}  // namespace

BENCHMARK(StepWithUnitsInFlight)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Unit(benchmark::kMicrosecond);
