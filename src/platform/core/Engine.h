// The engine: owns the clocks, the random generator, the live objects, the scenes, the
// routines, input and physics, and runs one frame at a time in a fixed order:
// input, physics steps (FixedUpdate, bodies, contacts, fixed-step routines), Update, frame
// routines, LateUpdate, draw, deferred destroys, pending scene load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/StateDump.h"
#include "platform/core/Time.h"

class Input;
class Physics2D;
class SortingLayers;
class PreferenceStore;
class SaveStore;
struct Services;
struct ServiceSettings;

struct EngineOptions {
    uint32_t seed = 1;
    // Where the stores live; empty makes a private temporary folder, removed with the engine.
    std::filesystem::path dataDir;
    // Adjusts the settings of the outside services' stand-ins (the application's version, the
    // ad policy) before the engine makes them.
    std::function<void(ServiceSettings&)> configureServices;
};

class Engine {
public:
    explicit Engine(EngineOptions options = EngineOptions());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that runs the game in this process (the most recently created one).
    static Engine& Current();
    static bool HasCurrent();

    // One frame of `deltaSeconds` real seconds.
    void Tick(float deltaSeconds);
    // Ticks `frames` frames of 1 / targetFrameRate seconds each.
    void Run(int frames);
    void RunSeconds(double seconds);

    // Asks the application to end; the runner calls Shutdown.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // Tells every component that the application ends, then writes the stores; false when a
    // store could not be written.
    bool Shutdown();
    // What the player is told on screen about the stores (one that cannot be written, one from a
    // newer game), or empty while they are saved as they should be.
    std::string StoreProblem() const;

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }
    // For what is only seen or heard (a voice's pitch, whether it speaks): drawing from it never
    // shifts the game's own random choices, so a seed replays a run with or without them.
    Random& GetPresentationRandom() { return _presentationRandom; }
    const Clock& GetClock() const { return *_clock; }
    void SetClock(std::unique_ptr<Clock> clock) { _clock = std::move(clock); }
    DateTime Now() const { return _clock->Now(); }
    Scene& GetScene() { return *_scene; }
    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    Input& GetInput() { return *_input; }
    Physics2D& Physics() { return *_physics; }
    PreferenceStore& Prefs() { return *_prefs; }
    SaveStore& Saves() { return *_saves; }
    // The outside services; they move on at the end of every frame by its real seconds.
    Services& GetServices() { return *_services; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }
    SortingLayers& GetSortingLayers() { return *_sortingLayers; }
    // The game's own sections of the headless runner's state dump.
    StateDump& GetStateDump() { return _stateDump; }

    // Hooks of the frame for the front end and the services: drawing, end of frame.
    std::function<void()> onDraw;
    Event<> OnEndOfFrame;

private:
    void FixedSteps();

    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::unique_ptr<PreferenceStore> _prefs;
    std::unique_ptr<SaveStore> _saves;
    Time _time;
    Screen _screen;
    Random _random;
    Random _presentationRandom;
    std::unique_ptr<Clock> _clock;
    // What the services read the date from: always the engine's current clock, even after
    // SetClock replaced it.
    std::unique_ptr<Clock> _servicesClock;
    std::unique_ptr<Services> _services;
    RoutineScheduler _routines{_time};
    std::unique_ptr<Scene> _scene;
    SceneManager _scenes{*this};
    std::unique_ptr<Input> _input;
    std::unique_ptr<Physics2D> _physics;
    std::unique_ptr<SortingLayers> _sortingLayers;
    StateDump _stateDump;
    double _fixedAccumulator = 0;
    bool _quitRequested = false;
    Engine* _previous = nullptr;
};
