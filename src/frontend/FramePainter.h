// Paints one whole frame of the game onto an SDL renderer (a window's or an offscreen surface's):
// the world, the UI, then the window's overlays. The window and the screenshot share it, so a
// screenshot shows exactly what the window would.
#pragma once

#include "frontend/OverlayPainter.h"
#include "frontend/TextPainter.h"
#include "frontend/TextureCache.h"
#include "frontend/UiPainter.h"
#include "frontend/WorldPainter.h"

class Engine;
struct Services;
class ConsoleLine;
class ToastQueue;
struct SDL_Renderer;

class FramePainter {
public:
    FramePainter(SDL_Renderer& renderer, Engine& engine, Services& services);

    // The overlays to draw besides the ad card; either may be null.
    void Paint(const ToastQueue* toasts, const ConsoleLine* console);

private:
    SDL_Renderer& _renderer;
    Engine& _engine;
    Services& _services;
    TextureCache _textures;
    TextPainter _text;
    WorldPainter _world;
    UiPainter _ui;
    OverlayPainter _overlays;
};
