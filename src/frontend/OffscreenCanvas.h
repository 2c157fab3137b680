// A picture of the screen's size painted by SDL's software renderer with no display: the
// screenshot writes it out, the renderer's benchmarks time it. Needs a live SdlLibrary.
#pragma once

#include <memory>

class Engine;
class FramePainter;
struct Services;
struct SDL_Surface;
struct SDL_Renderer;

class OffscreenCanvas {
public:
    // Throws GameError with SDL's message when the picture or its renderer cannot be made.
    OffscreenCanvas(Engine& engine, Services& services);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Paints the game's current frame over the last one, as the window would.
    void Paint();
    SDL_Surface& Picture() const { return *_surface; }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<FramePainter> _painter;  // keeps its textures from frame to frame
};
