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

// The runs of triangles of one colour in a row are filled in one go: a line of many short
// pieces would otherwise cost a call to the renderer for every few pixels.
bool PolygonPainter::PaintFlat(const Mesh& mesh) {
    if (!Flat(mesh)) return false;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    _runs.clear();
    Color runsColor;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Color color = mesh.vertices[size_t(mesh.indices[t])].color;
        if (!(color == runsColor)) FillRuns(runsColor);
        runsColor = color;
        if (color.a <= 0) continue;
        _corners.clear();
        for (size_t k = 0; k < 3; ++k)
            _corners.push_back(mesh.vertices[size_t(mesh.indices[t + k])].position);
        _fill.Fill(_corners, _triangle, width, height, _runs);
    }
    FillRuns(runsColor);
    return true;
}

bool PolygonPainter::Flat(const Mesh& mesh) {
    if (mesh.indices.size() % 3 != 0) return false;
    for (int i : mesh.indices)
        if (i < 0 || size_t(i) >= mesh.vertices.size()) return false;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Color color = mesh.vertices[size_t(mesh.indices[t])].color;
        for (size_t k = 1; k < 3; ++k)
            if (!(mesh.vertices[size_t(mesh.indices[t + k])].color == color)) return false;
    }
    return true;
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
    FillRuns(color);
}

// Fills the runs gathered so far and forgets them.
void PolygonPainter::FillRuns(Color color) {
    if (_runs.empty()) return;
    _rects.clear();
    for (const PixelRun& run : _runs) _rects.push_back({run.x, run.y, run.width, 1});
    _runs.clear();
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
