// The autoplay bot playing the real game from an empty data folder: boot, terms, the country
// selection, then battle after battle with the AI turns and the map's reloads between them.
// Reported as battles per wall second and as a multiple of real time (game seconds per wall
// second); the headless game aims at 1,000x or faster.
#include <benchmark/benchmark.h>

#include <sstream>

#include "ads/AdsSettings.h"
#include "app/BuildInfo.h"
#include "autoplay/Autoplay.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "scenes/SceneRegistry.h"

namespace {
constexpr const char* c_country = "France";

// The engine as a headless run makes it: the ad settings from the game's data, every scene,
// the boot scene loaded before the first frame. Its data folder is a fresh temporary one.
std::unique_ptr<Engine> MakeGame() {
    EngineOptions options;
    options.configureServices = [](ServiceSettings& services) {
        DrovaneGames::DrovaneAds::AdsSettings::Load().ConfigureServices(services);
    };
    auto engine = std::make_unique<Engine>(options);
    RegisterScenes(*engine);
    engine->Scenes().LoadScene(0);
    engine->Scenes().ProcessPending();
    return engine;
}

void BM_AutoplayFromFirstRun(benchmark::State& state) {
    Log::SetEcho(false);
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    double gameSeconds = 0, wallSeconds = 0;
    int64_t battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Engine> engine = MakeGame();
        AutoplayOptions options;
        options.battles = int(state.range(0));
        options.country = c_country;
        std::ostringstream lines;
        Autoplay bot(*engine, options, lines);
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        std::string error;
        if (!bot.Run(error)) state.SkipWithError(error.c_str());
        state.PauseTiming();
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine->GetTime().realtimeSinceStartup;
        battles += bot.Report().Battles();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["battles_per_second"] = double(battles) / wallSeconds;
    state.counters["game_seconds"] = gameSeconds / double(state.iterations());
    state.counters["times_real_time"] = gameSeconds / wallSeconds;
    state.SetLabel("aim 1000x real time");
}
BENCHMARK(BM_AutoplayFromFirstRun)->Arg(5)->Unit(benchmark::kSecond)->Iterations(2);
}  // namespace
