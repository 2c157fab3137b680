#include "frontend/PolygonPainter.h"

#include <SDL.h>

#include "frontend/SdlMesh.h"

namespace {
// A province's border is its own colour this much darker: it reads on every owner's colour and
// between two provinces of one owner.
constexpr float c_borderShade = 0.62f;

Color Shaded(Color c, float shade) {
    return {c.r * shade, c.g * shade, c.b * shade, c.a};
}
}  // namespace

PolygonPainter::PolygonPainter(SDL_Renderer& renderer) : _renderer(renderer) {}

PolygonPainter::~PolygonPainter() = default;

void PolygonPainter::Paint(const SpritePtr& sprite, const std::vector<Vector2>& pixels, Color color,
                           bool outlined) {
    if (color.a <= 0) return;
    const PolygonOutline& outline = OutlineOf(sprite);
    Fill(pixels, outline, color);
    if (outlined) Border(pixels, outline, color);
}

const PolygonOutline& PolygonPainter::OutlineOf(const SpritePtr& sprite) {
    auto found = _shapes.find(sprite.get());
    if (found == _shapes.end())
        found =
            _shapes
                .emplace(sprite.get(), Shape{sprite, PolygonOutline::Of(sprite->Triangles(),
                                                                        sprite->Vertices().size())})
                .first;
    return found->second.outline;
}

void PolygonPainter::Fill(const std::vector<Vector2>& pixels, const PolygonOutline& outline,
                          Color color) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    _runs.clear();
    _fill.Fill(pixels, outline, width, height, _runs);
    if (_runs.empty()) return;
    _rects.clear();
    for (const PixelRun& run : _runs) _rects.push_back({run.x, run.y, run.width, 1});
    SetColor(color);
    SDL_RenderFillRects(&_renderer, _rects.data(), int(_rects.size()));
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

void PolygonPainter::Border(const std::vector<Vector2>& pixels, const PolygonOutline& outline,
                            Color fill) {
    SetColor(Shaded(fill, c_borderShade));
    for (const std::vector<uint32_t>& ring : outline.rings) {
        _points.clear();
        for (uint32_t i : ring) _points.push_back({pixels[i].x, pixels[i].y});
        _points.push_back(_points.front());
        SDL_RenderDrawLinesF(&_renderer, _points.data(), int(_points.size()));
    }
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

// Opaque colours are written as they are, which the software renderer does fastest.
void PolygonPainter::SetColor(Color color) {
    SDL_SetRenderDrawBlendMode(&_renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&_renderer, SdlMesh::Channel(color.r), SdlMesh::Channel(color.g),
                           SdlMesh::Channel(color.b), SdlMesh::Channel(color.a));
}
