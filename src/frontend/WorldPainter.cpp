#include "frontend/WorldPainter.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <SDL.h>

#include "frontend/LineMesh.h"
#include "frontend/SdlMesh.h"
#include "frontend/TextPainter.h"
#include "frontend/TextureCache.h"
#include "frontend/WorldTextQueue.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

Vector2 Rotate(Vector2 p, float degrees) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
}  // namespace

void WorldPainter::Paint(Engine& engine) {
    const Camera* camera = Camera::Main(engine);
    const Color background = camera ? camera->backgroundColor : Color::Black();
    SDL_SetRenderDrawColor(&_renderer, SdlMesh::Channel(background.r),
                           SdlMesh::Channel(background.g), SdlMesh::Channel(background.b), 255);
    SDL_RenderClear(&_renderer);
    if (!camera) return;
    _screenHeight = float(engine.GetScreen().height);
    const std::vector<Drawable> drawables = RenderQueue::Collect(engine);
    const std::vector<WorldTextDrawable> texts = WorldTextQueue::Collect(engine, drawables);
    size_t nextText = 0;
    for (const Drawable& drawable : drawables) {
        for (; nextText < texts.size() && texts[nextText].key < drawable.key; ++nextText)
            PaintText(*camera, *texts[nextText].text);
        if (const auto* sprite = std::get_if<SpriteDrawable>(&drawable.item))
            PaintSprite(*camera, *sprite);
        else
            PaintLine(*camera, std::get<LineDrawable>(drawable.item));
    }
    for (; nextText < texts.size(); ++nextText) PaintText(*camera, *texts[nextText].text);
}

float WorldPainter::PixelsPerUnit(const Camera& camera) const {
    return _screenHeight / (2 * camera.orthographicSize);
}

Vector2 WorldPainter::ToPixels(const Camera& camera, Vector3 world) const {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, _screenHeight - screen.y};
}

void WorldPainter::PaintSprite(const Camera& camera, const SpriteDrawable& drawable) {
    const Sprite& sprite = *drawable.sprite;
    const auto toPixels = [&](Vector2 local) {
        const Vector2 scaled{local.x * drawable.scale.x, local.y * drawable.scale.y};
        return ToPixels(camera, drawable.position + Vector3(Rotate(scaled, drawable.angle)));
    };
    Mesh mesh;
    if (sprite.GetKind() == Sprite::Kind::Polygon) {
        for (Vector2 v : sprite.Vertices())
            mesh.vertices.push_back({toPixels(v), drawable.color, {}});
        for (uint32_t i : sprite.Triangles())
            if (i < sprite.Vertices().size()) mesh.indices.push_back(int(i));
        mesh.indices.resize(mesh.indices.size() / 3 * 3);
        SdlMesh::Draw(_renderer, mesh, nullptr);
        return;
    }
    SDL_Texture* texture = _textures.Get(sprite.Texture());
    if (!texture) return;
    // Atlas rectangles count from the image's top; the sprite's bottom edge is the rectangle's.
    const Rect uv = SdlMesh::UvRegion(*texture, sprite.TextureRect());
    const Rect& b = sprite.Bounds();
    mesh.AddQuad({toPixels({b.xMin(), b.yMin()}), drawable.color, {uv.xMin(), uv.yMax()}},
                 {toPixels({b.xMax(), b.yMin()}), drawable.color, {uv.xMax(), uv.yMax()}},
                 {toPixels({b.xMax(), b.yMax()}), drawable.color, {uv.xMax(), uv.yMin()}},
                 {toPixels({b.xMin(), b.yMax()}), drawable.color, {uv.xMin(), uv.yMin()}});
    SdlMesh::Draw(_renderer, mesh, texture);
}

void WorldPainter::PaintLine(const Camera& camera, const LineDrawable& line) {
    SDL_Texture* texture = nullptr;
    Rect uv;
    if (!line.material.texture.empty()) {
        if (const SpritePtr sprite = Resources::Atlas().Find(line.material.texture)) {
            texture = _textures.Get(sprite->Texture());
            if (texture) uv = SdlMesh::UvRegion(*texture, sprite->TextureRect());
        }
    }
    const float pixelsPerUnit = PixelsPerUnit(camera);
    const auto toPixels = [&](Vector3 world) { return ToPixels(camera, world); };
    SdlMesh::Draw(_renderer, LineMesh::Build(line, toPixels, pixelsPerUnit, uv), texture);
}

void WorldPainter::PaintText(const Camera& camera, const Text& text) {
    const Transform& transform = text.GetTransform();
    const Vector3 scale = transform.LossyScale();
    // Window pixels per unit of the label's own rectangle; a mirrored label still reads forwards.
    const Vector2 pixels{PixelsPerUnit(camera) * std::abs(scale.x),
                         PixelsPerUnit(camera) * std::abs(scale.y)};
    const RectTransform& rect = text.Rect();
    const Vector2 size{rect.Size().x * pixels.x, rect.Size().y * pixels.y};
    const Vector2 pivot = ToPixels(camera, transform.Position());
    const Rect box{pivot.x - rect.pivot.x * size.x, pivot.y - (1 - rect.pivot.y) * size.y, size.x,
                   size.y};
    std::vector<TextRun> runs = text.Runs();
    for (TextRun& run : runs) run.size = std::max(1, int(std::lround(float(run.size) * pixels.y)));
    TextLayoutStyle style;
    style.fontSize = std::max(1, int(std::lround(float(text.fontSize) * pixels.y)));
    style.alignment = text.alignment;
    style.wrap = text.wrap;
    style.bestFit = text.bestFit;
    _text.Draw(runs, box, style);
}
