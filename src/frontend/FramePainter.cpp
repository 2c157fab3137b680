/*
 * Draws a frame back to front, so later layers cover earlier ones. The world comes from the inner
 * engine if one is shown, otherwise from the main one; the inner UI, the main UI and the overlays
 * follow. The painters share one text painter, whose frame is ended once, after the last layer.
 */
#include "frontend/FramePainter.h"

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/InnerEngineView.h"
#include "platform/services/Services.h"

FramePainter::FramePainter(SDL_Renderer& renderer, Engine& engine, Services& services)
    : _renderer(renderer),
      _engine(engine),
      _services(services),
      _textures(renderer),
      _text(renderer),
      _world(renderer, _textures, _text),
      _ui(renderer, _textures, _text),
      _overlays(renderer, _text) {
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

void FramePainter::Paint(const ToastQueue* toasts, const ConsoleLine* console) {
    const int width = _engine.GetScreen().width, height = _engine.GetScreen().height;
    // One part that fails (a missing atlas, say) is logged; the others are still painted.
    Engine* inner = InnerEngineView::Shown(_engine);
    SafeCall([&] { _world.Paint(inner ? *inner : _engine); });
    if (inner) SafeCall([&] { _ui.Paint(*inner); });
    SafeCall([&] { _ui.Paint(_engine); });
    // A clip rectangle still set on the renderer would cut off the overlays, so it is cleared
    // before them.
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SafeCall([&] {
        if (toasts) _overlays.PaintToast(*toasts, width, height);
        _overlays.PaintStoreProblem(_engine.StoreProblem(), width, height);
        if (console) _overlays.PaintConsole(*console, _services.console, width, height);
        _overlays.PaintAd(*_services.ads, width, height);
    });
    _text.EndFrame();
}
