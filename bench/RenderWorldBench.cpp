// One frame of the world map ("Regions") drawn by the software renderer offscreen at the
// phone's 1080x1920: zoomed out so every province of the world is on screen, and at the map's
// own start view, still, panning as a drag moves it and zooming in and out. The map is first
// played for a second so its start-up has run.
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

enum View { WholeWorld, StartView, Panning, Zooming };

// A drag moves the map a few pixels a frame, not a whole number of them; a pinch or the wheel
// changes the view's size a little every frame, in and out.
constexpr float c_panPixelsPerFrame = 7.3f;
constexpr float c_zoomPerFrame = 1.01f;
constexpr int c_zoomFramesEachWay = 30;

// Moves the camera on as a player's drag or zoom does, one frame's worth.
void MoveCamera(Engine& engine, View view, int frame) {
    Camera& camera = *Camera::Main(engine);
    Transform& transform = camera.GetTransform();
    if (view == Panning) {
        const float unitsPerPixel = 2 * camera.orthographicSize / float(engine.GetScreen().height);
        const float step = c_panPixelsPerFrame * unitsPerPixel * ((frame / 100) % 2 ? -1.f : 1.f);
        transform.SetPosition(transform.Position() + Vector3{step, step * 0.5f, 0});
    } else if (view == Zooming) {
        const bool in = (frame / c_zoomFramesEachWay) % 2 == 0;
        camera.orthographicSize *= in ? 1 / c_zoomPerFrame : c_zoomPerFrame;
    }
}

const char* Label(View view) {
    switch (view) {
        case WholeWorld:
            return "whole world";
        case StartView:
            return "start view";
        case Panning:
            return "start view, panning (aim 4 ms)";
        case Zooming:
            return "start view, zooming (aim 4 ms)";
    }
    return "";
}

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
    const View view = View(state.range(0));
    OffscreenCanvas canvas(engine, engine.GetServices());
    int frame = 0;
    for (auto _ : state) {
        MoveCamera(engine, view, frame++);
        const Clock::time_point start = Clock::now();
        canvas.Paint();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel(Label(view));
}
}  // namespace

BENCHMARK(DrawWorldMap)
    ->Arg(WholeWorld)
    ->Arg(StartView)
    ->Arg(Panning)
    ->Arg(Zooming)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
