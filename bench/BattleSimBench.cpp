// A whole battle played by two AI sides on ten nodes, in simulated time as fast as the machine
// runs it: the player's side is moved by an agent of its own, the other side by the battle AI.
#include <benchmark/benchmark.h>

#include "BenchArea.h"
#include "app/BuildInfo.h"
#include "battle/AiController.h"
#include "battle/GameManager.h"
#include "battle/Node.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "scenes/BattleScene.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

namespace {
constexpr double c_maxBattleSeconds = 900;
constexpr double c_playerReaction = 1.5;

BattleSceneSettings SimSettings() {
    BattleSceneSettings settings;
    LevelBalanceSave row;
    row.EnemyAgression = 0.5f;
    row.EnemyToPlayerAgression = 0.5f;
    row.EnemyReaction = 1.5f;
    row.CanKillPlayer = true;
    settings.Balance.Levels = {row};
    return settings;
}

Region& MakeArea(Scene& scene) {
    return MakeBenchArea(
        scene,
        {{-2, 1}, {-2, -1}, {-1, 2}, {-1, 0}, {-1, -2}, {1, 2}, {1, 0}, {1, -2}, {2, 1}, {2, -1}});
}

void WholeBattle(benchmark::State& state) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());  // the skin system dresses the nodes
    double simulated = 0;
    int decided = 0;
    for (auto _ : state) {
        Engine engine(EngineOptions{uint32_t(state.iterations() + 1)});
        Level::SetCurrent(1);
        Tamber::Balance::GameManager::FractionCount.Clear();
        const BattleScene::Parts parts = BattleScene::Build(engine, SimSettings());
        bool over = false;
        parts.manager->OnWinEvent.AddListener([&over] { over = true; });
        parts.manager->OnLoseEvent.AddListener([&over] { over = true; });
        engine.Tick(1.f / 60);
        Tamber::Balance::GameManager::LunchBattle(MakeArea(engine.GetScene()));
        Agent player(0, *parts.ai);
        double nextMove = c_playerReaction;
        while (!over && engine.GetTime().time < c_maxBattleSeconds) {
            engine.Tick(1.f / 60);
            if (engine.GetTime().time < nextMove) continue;
            nextMove += c_playerReaction;
            std::vector<INode*> own, all;
            for (const Ref<Node>& node : parts.manager->Nodes) {
                all.push_back(node.Get());
                if (node->Fraction() == 0) own.push_back(node.Get());
            }
            player.AgentBehaviorProcess(own, all);
        }
        simulated += engine.GetTime().time;
        decided += over;
    }
    state.counters["simulated_s"] = simulated / double(state.iterations());
    state.counters["decided"] = double(decided) / double(state.iterations());
    // Game seconds a second of the machine's: the headless game's aim is 1,000x real time.
    state.counters["times_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.SetLabel("aim 1000x real time");
}
}  // namespace

BENCHMARK(WholeBattle)->Unit(benchmark::kMillisecond)->Iterations(5);
