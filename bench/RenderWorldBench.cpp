// One frame of the world map ("Regions") drawn by the software renderer offscreen at the
// phone's 1080x1920: zoomed out so every province of the world is on screen, and at the map's
// own start view. The map is first played for a second so its start-up has run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/BuildInfo.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SdlLibrary.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "scenes/RegionsScene.h"
#include "scenes/SceneRegistry.h"
#include "worldmap/model/WorldMapData.h"

namespace {
using Clock = std::chrono::steady_clock;

enum View { WholeWorld, StartView };

// The camera over every province of the map, the whole world in the screen's width.
void ShowWholeWorld(Engine& engine) {
    Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const auto& region : WorldMapData::Get().Regions)
        for (const auto& province : region.Provinces) {
            min = {std::min(min.x, province.Position.x), std::min(min.y, province.Position.y)};
            max = {std::max(max.x, province.Position.x), std::max(max.y, province.Position.y)};
        }
    Camera& camera = *Camera::Main(engine);
    const Vector2 centre = (min + max) * 0.5f, size = (max - min) * 0.55f;
    camera.GetTransform().SetPosition({centre.x, centre.y, camera.GetTransform().Position().z});
    camera.orthographicSize = std::max(size.y, size.x / engine.GetScreen().Aspect());
}

void DrawWorldMap(benchmark::State& state) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    SdlLibrary sdl(SdlLibrary::Video::Offscreen);
    Engine engine;
    engine.GetScreen() = Screen{1080, 1920};
    RegisterScenes(engine);
    engine.Scenes().LoadScene(RegionsScene::Name);
    engine.Scenes().ProcessPending();
    engine.RunSeconds(1);
    if (state.range(0) == WholeWorld) ShowWholeWorld(engine);
    OffscreenCanvas canvas(engine, engine.GetServices());
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        canvas.Paint();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel(state.range(0) == WholeWorld ? "whole world" : "start view");
}
}  // namespace

BENCHMARK(DrawWorldMap)
    ->Arg(WholeWorld)
    ->Arg(StartView)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
