// One frame of the world map ("Regions") drawn by the software renderer offscreen at the
// phone's 1080x1920: zoomed out so every province of the world is on screen, and at the map's
// own start view, still, panning as a drag moves it and zooming in and out. The map is the one a
// stored game opens (France chosen, the tutorial over), played until its start-up has run and
// tapped into play, as a player finds it. Aim: 4 ms a frame, still or moving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/BuildInfo.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SdlLibrary.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "scenes/RegionsScene.h"
#include "worldmap/model/SaveDataRegion.h"
#include "worldmap/model/WorldMapData.h"
#include "worldmap/model/WorldMapKeys.h"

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
            return "whole world (aim 4 ms)";
        case StartView:
            return "start view (aim 4 ms)";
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

// What choosing France leaves in the save: every province of it the player's, the tutorial over.
void ChooseFrance(SaveStore& saves) {
    for (const auto& region : WorldMapData::Get().Regions) {
        if (region.Name != "France") continue;
        SaveDataRegion record;
        for (size_t i = 0; i < region.Provinces.size(); ++i) {
            record.ProvChanges.push_back({int32_t(i), 0});
            record.ProvPower.push_back(0);
            record.ProvIncome.push_back(0);
            record.ProvinceZombieDeffence.push_back(0);
        }
        SaveRecord(saves, WorldMapKeys::RegionSaveData(region.Name), record);
    }
    saves.SaveBool(WorldMapKeys::TutorEnd, true);
}

// The map opens, its start-up runs, and a tap in the middle of the screen starts play.
void OpenMap(Engine& engine) {
    engine.Scenes().Register(RegionsScene::Name, RegionsScene::BuildIndex, RegionsScene::Build);
    ChooseFrance(engine.Saves());
    engine.Scenes().LoadScene(RegionsScene::Name);
    engine.RunSeconds(1);
    Input& input = engine.GetInput();
    input.FeedMouseMove(float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2);
    input.FeedMouseButton(0, true);
    engine.Run(1);
    input.FeedMouseButton(0, false);
    engine.RunSeconds(1);
}

void DrawWorldMap(benchmark::State& state) {
    Log::SetEcho(false);
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    SdlLibrary sdl(SdlLibrary::Video::Offscreen);
    Engine engine;
    engine.GetScreen() = Screen{1080, 1920};
    OpenMap(engine);
    if (state.range(0) == WholeWorld) ShowWholeWorld(engine);
    const View view = View(state.range(0));
    OffscreenCanvas canvas(engine, engine.GetServices());
    // The first frame loads the atlas and the fonts, which a player's frames on the map never do.
    canvas.Paint();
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
