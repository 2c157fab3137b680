/*
 * Builds the parts of an engine, runs its frames and tears it down. Tick is the heart: it advances
 * the clocks, then calls input, scene, physics and routines in a fixed order, and ends by writing
 * what the stores still owe. Run and RunSeconds only repeat Tick. The current engine is a global
 * pointer that both Engine and EngineScope replace and later put back, so their lifetimes must
 * nest.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <unistd.h>

#include "platform/core/EngineScope.h"
#include "platform/core/GameError.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"

namespace {
Engine* g_current = nullptr;

// Process id and counter together keep the folders of several engines, in one process or in many,
// apart.
std::filesystem::path MakePrivateDataDir() {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("borderfall-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir);
    return dir;
}

class EngineClock final : public Clock {
public:
    explicit EngineClock(const Engine& engine) : _engine(engine) {}
    DateTime Now() const override { return _engine.Now(); }

private:
    const Engine& _engine;
};
}  // namespace

Engine::Engine(EngineOptions options)
    : _dataDir(options.dataDir.empty() ? MakePrivateDataDir() : options.dataDir),
      _ownsDataDir(options.dataDir.empty()),
      _random(options.seed),
      _clock(std::make_unique<SystemClock>()),
      _servicesClock(std::make_unique<EngineClock>(*this)),
      _scene(std::make_unique<Scene>(*this)),
      _input(std::make_unique<Input>(*this)),
      _physics(std::make_unique<Physics2D>(*this)),
      _sortingLayers(std::make_unique<SortingLayers>()),
      _previous(g_current) {
    // The folder must exist before the stores and services are given paths in it.
    std::filesystem::create_directories(_dataDir);
    _prefs = std::make_unique<PreferenceStore>(_dataDir / PreferenceStore::DefaultFileName);
    _saves = std::make_unique<SaveStore>(_dataDir / SaveStore::DefaultFileName);
    ServiceSettings serviceSettings;
    if (options.configureServices) options.configureServices(serviceSettings);
    _services =
        std::make_unique<Services>(Services::StandIns(serviceSettings, _dataDir, *_servicesClock));
    _services->AddStandInCommands();
    // Set last, so a constructor that throws leaves the previous engine current.
    g_current = this;
}

Engine::~Engine() {
    // Objects go first: their destructors may still ask the engine for its parts.
    _scene.reset();
    // Services and stores go before their folder is removed below.
    _services.reset();
    _prefs.reset();
    _saves.reset();
    if (_ownsDataDir) {
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
    g_current = _previous;
}

Engine& Engine::Current() {
    if (!g_current) throw GameError("No engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

EngineScope::EngineScope(Engine& engine) : _previous(g_current) {
    g_current = &engine;
}

EngineScope::~EngineScope() {
    g_current = _previous;
}

void Engine::Tick(float deltaSeconds) {
    // A negative delta counts as 0 and a long stall as the maximum, so one slow frame cannot
    // demand a flood of physics steps. The real-time clock advances by the clamped value too.
    const float dt = std::clamp(deltaSeconds, 0.f, _time.maximumDeltaTime);
    ++_time.frameCount;
    _time.unscaledDeltaTime = dt;
    _time.realtimeSinceStartup += dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.time += _time.deltaTime;

    _input->BeginFrame();
    _scene->RunStarts();
    FixedSteps();
    // Run again so that components made during the physics steps get Start before their first
    // Update.
    _scene->RunStarts();
    _scene->RunUpdate();
    _routines.ResumeFrame();
    _scene->RunLateUpdate();
    if (onDraw) onDraw();
    _scene->RunDestroys();
    SafeCall([this] { _scenes.ProcessPending(); });
    OnEndOfFrame.Invoke();
    SafeCall([this] { _services->Update(_time.unscaledDeltaTime); });
    // A preference set in a frame is on disk when the frame ends (a phone may end the game at any
    // moment); a store whose last write failed tries again at the end of every frame.
    if (_prefs->IsDirty()) _prefs->Save();
    // A save file whose last write failed tries again at the end of every frame until it succeeds.
    _saves->Flush();
    _input->EndFrame();
}

void Engine::FixedSteps() {
    // During the steps deltaTime holds the fixed step, so the frame's own value is kept here and
    // put back at the end. With 0.02 s steps and frames of 0.015 s, the first frame runs no step;
    // the second reaches 0.03, runs one and carries 0.01 over.
    const float frameDelta = _time.deltaTime;
    _fixedAccumulator += frameDelta;
    // A small tolerance so that 50 steps of 0.02 s really make one second.
    while (_fixedAccumulator + 1e-9 >= _time.fixedDeltaTime) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.deltaTime = _time.fixedDeltaTime;
        _scene->RunFixedUpdate();
        _physics->Step(_time.fixedDeltaTime);
        _routines.CountFixedStep();
        _routines.ResumeFixedStep();
        _time.fixedTime += _time.fixedDeltaTime;
    }
    _time.deltaTime = frameDelta;
}

void Engine::Run(int frames) {
    const float dt = 1.f / float(std::max(1, _time.targetFrameRate));
    for (int i = 0; i < frames && !_quitRequested; ++i) Tick(dt);
}

void Engine::RunSeconds(double seconds) {
    // Rounds up to whole frames: 0.51 s at 60 a second is 30.6, so 31. The small tolerance keeps a
    // rounding error just above a whole number from adding a frame.
    const int frames = int(std::ceil(seconds * std::max(1, _time.targetFrameRate) - 1e-9));
    Run(frames);
}

bool Engine::Shutdown() {
    _scene->NotifyQuit();
    // Written after the quit calls, so changes made there are included. Both results are taken
    // before they are combined, so a failed first write does not skip the second.
    const bool prefsSaved = _prefs->Save();
    const bool savesSaved = _saves->Flush();
    return prefsSaved && savesSaved;
}

std::string Engine::StoreProblem() const {
    const std::string saves = _saves->Problem();
    return saves.empty() ? _prefs->Problem() : saves;
}
