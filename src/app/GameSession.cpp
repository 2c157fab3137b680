/*
 * Sets up one engine from the launch options, steps it and shuts it down. The constructor settles
 * assets, log, engine, scenes and presets in that order before the first scene loads. Timed runs
 * go from RunSeconds through FramesFor to RunFrames, which calls Step for each frame. Shutdown may
 * be called early; the destructor calls it again and gets the remembered result.
 */
#include "app/GameSession.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsSettings.h"
#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "scenes/SceneRegistry.h"
#include "services/PlayerServicesSettings.h"

namespace {
constexpr const char* c_logFileName = "borderfall.log";

EngineOptions EngineOptionsFor(const LaunchOptions& options) {
    EngineOptions engine;
    engine.seed = options.seed;
    engine.dataDir = DataFolder::Resolve(options.dataDir);
    engine.configureServices = [](ServiceSettings& services) {
        services.applicationVersion = BuildInfo::Version();
        services.debugBuild = BuildInfo::IsDebugBuild();
        // The SDK key and ad units are settings of the game's data, never of the code.
        SafeCall([&services] {
            DrovaneGames::DrovaneAds::AdsSettings::Load().ConfigureServices(services);
        });
        SafeCall([&services] {
            services.review.storePageAddress = PlayerServicesSettings::Load().StorePageAddress;
        });
    };
    return engine;
}
}  // namespace

GameSession::GameSession(const LaunchOptions& options) {
    Resources::SetRoot(options.assetsDir.empty()
                           ? std::filesystem::path(BuildInfo::DefaultAssetsDir())
                           : options.assetsDir);
    // Resolved once, so the engine and the log share the same data folder.
    const EngineOptions engineOptions = EngineOptionsFor(options);
    Log::SetLevel(options.logLevel);
    Log::OpenFile(engineOptions.dataDir / c_logFileName);
    _engine = std::make_unique<Engine>(engineOptions);
    // Width or height alone is ignored; both are needed to replace the engine's own screen.
    if (options.width && options.height)
        _engine->GetScreen() = Screen{*options.width, *options.height};
    RegisterScenes(*_engine);
    // Refused before the presets are written, so a bad command line changes nothing.
    if (!options.scene.empty() && !_engine->Scenes().Has(options.scene))
        throw GameError("--scene: no scene named \"" + options.scene + "\"");
    // The stores are filled before the first scene loads, so its objects can already read the
    // presets.
    for (const PrefPreset& pref : options.prefs) pref.Apply(_engine->Prefs());
    for (const SavePreset& save : options.saves) save.Apply(_engine->Saves());
    LoadFirstScene(options.scene);
}

void GameSession::LoadFirstScene(const std::string& name) {
    SceneManager& scenes = _engine->Scenes();
    // The scene is there before the first frame, as when the game is launched.
    if (name.empty())
        scenes.LoadScene(0);
    else
        scenes.LoadScene(name);
    scenes.ProcessPending();
}

// Shutdown still needs the engine, and the log closes last so that the teardown can write to it.
GameSession::~GameSession() {
    Shutdown();
    _engine.reset();
    Log::CloseFile();
}

void GameSession::Step(float seconds) {
    _engine->Tick(seconds);
}

float GameSession::FrameSeconds() const {
    // The floor of 1 keeps a target rate of zero or below from giving an infinite or negative
    // step.
    return 1.f / float(std::max(1, _engine->GetTime().targetFrameRate));
}

int64_t GameSession::FramesFor(double seconds) const {
    if (seconds <= 0) return 0;
    // A part frame counts as a whole one: 0.02 s at 60 frames per second is 1.2, so 2. The slack
    // drops a tiny float excess: 1 s at 25 comes to about 25.0000006 and must give 25, not 26. It
    // can also bring a minute span down to 0, which the next line raises to 1.
    const double frames = std::ceil(seconds / FrameSeconds() - 1e-6);
    return std::max<int64_t>(1, int64_t(frames));
}

void GameSession::RunFrames(int64_t frames) {
    // Quit is tested before each step, so a quit already requested runs no frame. The step length
    // is read anew each time and follows a changed target rate.
    for (int64_t i = 0; i < frames && !_engine->QuitRequested(); ++i) Step(FrameSeconds());
}

void GameSession::RunSeconds(double seconds) {
    RunFrames(FramesFor(seconds));
}

bool GameSession::RunConsole(const std::string& line) {
    DebugConsole& console = GetServices().console;
    console.ClearOutput();
    const bool ok = console.Run(line);
    for (const std::string& printed : console.Output()) Log::Info("console: " + printed);
    if (!ok) Log::Error("Console command failed: " + line);
    return ok;
}

bool GameSession::RunConsoleCommands(const LaunchOptions& options) {
    bool allOk = true;
    // RunConsole stands left of &&, so a past failure cannot skip it.
    for (const std::string& line : options.consoleCommands) allOk = RunConsole(line) && allOk;
    return allOk;
}

bool GameSession::Shutdown() {
    if (_shutDown) return _storesSaved;
    _shutDown = true;
    _storesSaved = _engine->Shutdown();
    // Flushed after the engine's shutdown, so events recorded while the game ends are included.
    // The returned result covers the engine's shutdown alone.
    GetServices().analytics->Flush();
    GetServices().impressions->Flush();
    return _storesSaved;
}
