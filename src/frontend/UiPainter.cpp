#include "frontend/UiPainter.h"

#include <cmath>

#include <SDL.h>

#include "frontend/ImageFill.h"
#include "frontend/SdlMesh.h"
#include "frontend/TextPainter.h"
#include "frontend/TextureCache.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

namespace {
// A screen rectangle (origin at the bottom left) in the window's pixels (origin at the top left).
Rect ToWindow(const Rect& screen, int screenHeight) {
    return {screen.x, float(screenHeight) - screen.yMax(), screen.width, screen.height};
}

SDL_Rect ClipRect(const Rect& window) {
    const int x0 = int(std::floor(window.xMin())), y0 = int(std::floor(window.yMin()));
    const int x1 = int(std::ceil(window.xMax())), y1 = int(std::ceil(window.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The largest rectangle of the sprite's proportions centred in `box`.
Rect FitAspect(const Rect& box, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || box.width <= 0 || box.height <= 0) return box;
    const float scale = std::min(box.width / spriteSize.x, box.height / spriteSize.y);
    const Vector2 size = spriteSize * scale;
    return {box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2, size.x, size.y};
}

// Rich-text colours keep the label's fade: a tagged run is as transparent as the label.
std::vector<TextRun> RunsFor(const Text& text, Color drawn, float scale) {
    std::vector<TextRun> runs =
        text.richText ? RichText::Parse(text.GetText(), drawn, text.fontSize)
                      : std::vector<TextRun>{{text.GetText(), drawn, false, false, text.fontSize}};
    for (TextRun& run : runs) {
        if (!(run.color == drawn)) run.color.a *= drawn.a;
        run.size = std::max(1, int(std::lround(float(run.size) * scale)));
    }
    return runs;
}
}  // namespace

void UiPainter::Paint(Engine& engine) {
    const int screenHeight = engine.GetScreen().height;
    for (const UiDrawItem& item : UiDrawList::Collect(engine)) {
        const SDL_Rect clip = ClipRect(ToWindow(item.clip, screenHeight));
        SDL_RenderSetClipRect(&_renderer, &clip);
        if (item.kind == UiDrawItem::Kind::Image && item.image)
            PaintImage(item, screenHeight);
        else if (item.kind == UiDrawItem::Kind::Text && item.text)
            PaintText(item, screenHeight);
    }
    SDL_RenderSetClipRect(&_renderer, nullptr);
}

void UiPainter::PaintImage(const UiDrawItem& item, int screenHeight) {
    const Image& image = *item.image;
    const bool textured = image.sprite && image.sprite->GetKind() == Sprite::Kind::Image;
    SDL_Texture* texture = textured ? _textures.Get(image.sprite->Texture()) : nullptr;
    const Rect uv =
        texture ? SdlMesh::UvRegion(*texture, image.sprite->TextureRect()) : Rect{0, 0, 1, 1};
    Rect box = ToWindow(item.screenRect, screenHeight);
    if (texture && image.preserveAspect) box = FitAspect(box, image.sprite->TextureRect().Size());
    const std::vector<Vector2> shape =
        image.type == Image::Type::Filled
            ? ImageFill::Shape(image.fillMethod, image.fillOrigin, image.fillClockwise,
                               image.FillAmount())
            : ImageFill::Shape(image.fillMethod, 0, true, 1);
    // The unit square runs up from the bottom left; the window and the atlas run down.
    Mesh mesh;
    for (Vector2 p : shape)
        mesh.vertices.push_back({{box.x + p.x * box.width, box.y + (1 - p.y) * box.height},
                                 item.color,
                                 {uv.x + p.x * uv.width, uv.y + (1 - p.y) * uv.height}});
    for (int i = 2; i < int(shape.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
    SdlMesh::Draw(_renderer, mesh, texture);
}

void UiPainter::PaintText(const UiDrawItem& item, int screenHeight) {
    const Text& text = *item.text;
    TextLayoutStyle style;
    style.fontSize = std::max(1, int(std::lround(float(text.fontSize) * item.scale)));
    style.alignment = text.alignment;
    style.wrap = text.wrap;
    style.bestFit = text.bestFit;
    _text.Draw(RunsFor(text, item.color, item.scale), ToWindow(item.screenRect, screenHeight),
               style);
}
