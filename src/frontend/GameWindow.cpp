/*
 * Owns the SDL window and renderer and drives the game one frame at a time. Each turn of the loop
 * polls events, advances the toasts, calls the step, updates the sound, presents the picture and
 * sleeps off the rest of the frame. Painting happens through the engine's draw callback, which the
 * loop installs before its first frame. An event goes first to the window's own handlers, in the
 * order quit, window, ad, fullscreen and console, and reaches the input feeder only if none of
 * them consumes it.
 */
#include "frontend/GameWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <SDL.h>

#include "frontend/FramePainter.h"
#include "frontend/FullscreenKey.h"
#include "frontend/OverlayPainter.h"
#include "frontend/SdlInputFeeder.h"
#include "frontend/WindowSound.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"

namespace {
SDL_Renderer* MakeRenderer(SDL_Window* window) {
    // Without a GPU (a remote desktop, a virtual display) the software renderer still draws.
    if (SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
           type == SDL_FINGERMOTION;
}

bool IsKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT ||
           type == SDL_TEXTEDITING;
}

}  // namespace

GameWindow::GameWindow(Engine& engine, Services& services, WindowSettings settings)
    : _engine(engine), _services(services), _settings(std::move(settings)) {
    _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, _settings.width, _settings.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) throw GameError(std::string("Cannot open the window: ") + SDL_GetError());
    _renderer = MakeRenderer(_window);
    if (!_renderer) {
        // A constructor that throws gets no destructor call, so the window is destroyed by hand
        // here.
        SDL_DestroyWindow(_window);
        throw GameError(std::string("Cannot draw in the window: ") + SDL_GetError());
    }
    _painter = std::make_unique<FramePainter>(*_renderer, _engine, _services);
    _feeder = std::make_unique<SdlInputFeeder>(_engine.GetInput(), *_window);
    UpdateScreenSize();
    SDL_StartTextInput();
    OpenSound();
}

GameWindow::~GameWindow() {
    // The callback captures this window; if a step throws, Run never reaches its own reset, so it
    // is cleared here too.
    _engine.onDraw = nullptr;
    SDL_StopTextInput();
    // The painter refers to the renderer, so it goes first.
    _painter.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

void GameWindow::Run(const std::function<void(float)>& step) {
    _engine.onDraw = [this] { _painter->Paint(&_toasts, &_console); };
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Without a limit the loop runs until a quit request; a limit of 0 runs no frame at all.
    for (int64_t frame = 0; !_settings.frames || frame < *_settings.frames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        PumpEvents();
        // A quit from the events skips the step; the second check below catches one made during
        // the step, whose frame is still presented but not waited for.
        if (_engine.QuitRequested()) break;
        // Time from the start of the previous frame to the start of this one, its wait included;
        // almost zero on the first frame.
        const float seconds = float(double(start - last) / frequency);
        last = start;
        _toasts.Update(*_services.notifications, _engine.Now(), seconds);
        step(seconds);
        if (_sound) _sound->Update(_engine.GetScene());
        SDL_RenderPresent(_renderer);
        if (_engine.QuitRequested()) break;
        WaitForNextFrame(start);
    }
    _engine.onDraw = nullptr;
}

// Without its clips the game still plays, silently.
void GameWindow::OpenSound() {
    try {
        _sound = std::make_unique<WindowSound>(Resources::Root() / "Audio");
    } catch (const GameError& e) {
        Log::Error(std::string("No sound: ") + e.what());
    }
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!HandleOwnEvent(event)) _feeder->Feed(event);
}

bool GameWindow::HandleOwnEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _engine.Quit();
        return true;
    }
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        // Key and button releases may go elsewhere once focus is lost, so held ones would
        // otherwise stay down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _engine.GetInput().FeedReleaseAll();
        return true;
    }
    // While an ad is up it covers the game: only its close button takes the pointer.
    if (_services.ads->IsShowing() && (IsPointerEvent(event.type) || IsKeyboardEvent(event.type))) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            const Rect close = OverlayPainter::AdCloseButton(_engine.GetScreen().width,
                                                             _engine.GetScreen().height);
            float x = 0, y = 0;
            _feeder->ToScreen(event.button.x, event.button.y, x, y);
            // Subtracting from the height turns y around before the test: on a screen 960 high,
            // 100 becomes 860.
            if (close.Contains({x, float(_engine.GetScreen().height) - y})) _services.ads->Close();
        }
        // Consumed even when the click misses the button, so nothing reaches the game or the
        // console beneath.
        return true;
    }
    return HandleFullscreenKey(event) || HandleConsoleKey(event);
}

// F11 or Alt+Enter: the window fills the desktop, or comes back to its own size.
bool GameWindow::HandleFullscreenKey(const SDL_Event& event) {
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) ||
        !IsFullscreenKey(event.key.keysym))
        return false;
    // Auto-repeat would flip the mode back and forth while the key is held; repeats and the
    // release are still consumed, so neither the console nor the game sees them.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warning(std::string("fullscreen could not be toggled: ") + SDL_GetError());
    }
    return true;
}

bool GameWindow::HandleConsoleKey(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKQUOTE) {
        _console.Toggle();
        // While the console is open key releases no longer reach the game, so held keys are let go
        // now.
        if (_console.IsOpen()) _engine.GetInput().FeedReleaseAll();
        return true;
    }
    // The backquote's own character never reaches the line or the game.
    if (event.type == SDL_TEXTINPUT && std::strcmp(event.text.text, "`") == 0) return true;
    // Pointer events still pass to the game with the console open; keyboard events stop here, even
    // those with no effect on the line.
    if (!_console.IsOpen() || !IsKeyboardEvent(event.type)) return false;
    if (event.type == SDL_TEXTINPUT) _console.Type(event.text.text);
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                _console.Submit(_services.console);
                break;
            case SDLK_BACKSPACE:
                _console.Erase();
                break;
            case SDLK_ESCAPE:
                _console.Toggle();
                break;
            default:
                break;
        }
    }
    return true;
}

void GameWindow::UpdateScreenSize() {
    int width = 0, height = 0;
    // A failed query or an empty size keeps the previous screen size.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) == 0 && width > 0 && height > 0)
        _engine.GetScreen() = Screen{width, height};
}

void GameWindow::WaitForNextFrame(uint64_t frameStartTicks) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    // Rates below 1 count as 1. At 60 frames a second with 10 ms spent, 6.67 ms remain and the
    // delay, cut to whole milliseconds, is 6 ms.
    const double frameSeconds = 1.0 / double(std::max(1, _engine.GetTime().targetFrameRate));
    const double spent = double(SDL_GetPerformanceCounter() - frameStartTicks) / frequency;
    // Vsync may be off or ignored (virtual displays); the limiter keeps the frame rate anyway.
    if (spent < frameSeconds) SDL_Delay(Uint32((frameSeconds - spent) * 1000));
}
