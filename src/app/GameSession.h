// One run of the game: the engine (with its outside services) in the chosen data folder, the
// log beside the stores, the store presets applied, the scenes registered and the boot scene
// active, and the frame step both runners use.
#pragma once

#include <memory>

#include <string>
#include "app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"

class GameSession {
public:
    // Opens the data folder and the log, writes the presets and loads the boot scene (or the
    // --scene). Throws GameError when the data folder cannot be used or the scene is unknown.
    explicit GameSession(const LaunchOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Points the game's data at the run's assets folder (--assets, else the build's). The data
    // already read stays when the folder is the one in use: it never changes while the game
    // runs, and the lab's battles each start a game on the same folder.
    static void UseAssets(const LaunchOptions& options);

    Engine& GetEngine() { return *_engine; }
    Services& GetServices() { return _engine->GetServices(); }

    // One frame of `seconds` real seconds: the engine's frame, then the services.
    void Step(float seconds);
    // Frames of 1 / target frame rate, as fast as the machine goes; stops early on quit.
    void RunFrames(int64_t frames);
    void RunSeconds(double seconds);
    float FrameSeconds() const;
    // Frames a span of seconds takes at the target frame rate (at least one for a span > 0).
    int64_t FramesFor(double seconds) const;

    // Runs one debug-console line, echoing what the console printed to the log; false when it
    // failed.
    bool RunConsole(const std::string& line);
    // The --console commands, in order; false when one of them failed (the others still run).
    bool RunConsoleCommands(const LaunchOptions& options);

    // Tells the game it ends (its quit saves), then flushes both stores. Runs once; false when a
    // store could not be written.
    bool Shutdown();

private:
    void LoadFirstScene(const std::string& name);

    std::unique_ptr<Engine> _engine;
    bool _shutDown = false;
    bool _storesSaved = true;
};
