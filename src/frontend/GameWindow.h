// The game's desktop window: portrait and resizable, painted every frame from the render and UI
// data at 60 frames a second, feeding the player's mouse, fingers, wheel, keys and text to the
// engine. Its close button asks the game to quit; the caller then shuts the game down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontend/ConsoleLine.h"
#include "frontend/SdlLibrary.h"
#include "frontend/ToastQueue.h"

class Engine;
struct Services;
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class FramePainter;
class SdlInputFeeder;
class WindowSound;

struct WindowSettings {
    int width = 540;
    int height = 960;
    std::string title = "Borderfall";
    std::optional<int64_t> frames;  // quit after this many frames; none: until closed
};

class GameWindow {
public:
    // Throws GameError with SDL's message when the window cannot be opened.
    GameWindow(Engine& engine, Services& services, WindowSettings settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames until the game quits: `step` advances the game by a frame's real seconds and
    // the window paints during the engine's draw phase.
    void Run(const std::function<void(float seconds)>& step);

private:
    void OpenSound();
    void PumpEvents();
    // Events the window keeps for itself: quit, resize, the ad card, fullscreen and the console.
    bool HandleOwnEvent(const SDL_Event& event);
    bool HandleFullscreenKey(const SDL_Event& event);
    bool HandleConsoleKey(const SDL_Event& event);
    void UpdateScreenSize();
    void WaitForNextFrame(uint64_t frameStartTicks);

    Engine& _engine;
    Services& _services;
    WindowSettings _settings;
    SdlLibrary _sdl{SdlLibrary::Video::Window};
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<FramePainter> _painter;
    std::unique_ptr<SdlInputFeeder> _feeder;
    ConsoleLine _console;
    ToastQueue _toasts;
    std::unique_ptr<WindowSound> _sound;  // none when the clips cannot be read
};
