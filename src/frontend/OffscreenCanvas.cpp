/*
 * Paints frames into a memory surface, fixed at the engine's screen size on construction, through
 * the same frame painter the window uses but without toasts or console.
 */
#include "frontend/OffscreenCanvas.h"

#include <string>

#include <SDL.h>

#include "frontend/FramePainter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"

OffscreenCanvas::OffscreenCanvas(Engine& engine, Services& services) {
    const Screen screen = engine.GetScreen();
    // The software renderer's own texture format: pictures kept in textures copy over unchanged.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) throw GameError(std::string("cannot make the picture: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // The destructor does not run after a throwing constructor, so the surface is freed here.
        SDL_FreeSurface(_surface);
        throw GameError(std::string("cannot paint offscreen: ") + SDL_GetError());
    }
    _painter = std::make_unique<FramePainter>(*_renderer, engine, services);
}

OffscreenCanvas::~OffscreenCanvas() {
    // Teardown runs backwards through the dependencies: the painter uses the renderer, and the
    // renderer draws into the surface.
    _painter.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void OffscreenCanvas::Paint() {
    _painter->Paint(nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}
