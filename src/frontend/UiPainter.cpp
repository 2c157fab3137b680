#include "frontend/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

// The part of the unit square (y up) an image shows.
std::vector<Vector2> ShapeOf(const Image& image) {
    return image.type == Image::Type::Filled
               ? ImageFill::Shape(image.fillMethod, image.fillOrigin, image.fillClockwise,
                                  image.FillAmount())
               : ImageFill::Shape(image.fillMethod, 0, true, 1);
}

// The rectangle a shape is when it is an upright one.
std::optional<Rect> RectangleOf(const std::vector<Vector2>& shape) {
    if (shape.size() != 4) return std::nullopt;
    float left = shape[0].x, right = left, bottom = shape[0].y, top = bottom;
    for (Vector2 p : shape) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    for (Vector2 p : shape)
        if ((p.x != left && p.x != right) || (p.y != bottom && p.y != top)) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

// The pixels whose centres lie inside a window rectangle, as the renderer's triangles cover them.
SDL_Rect CoveredPixels(const Rect& window) {
    const int x0 = int(std::ceil(window.xMin() - 0.5f)), y0 = int(std::ceil(window.yMin() - 0.5f));
    const int x1 = int(std::ceil(window.xMax() - 0.5f)), y1 = int(std::ceil(window.yMax() - 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The pixels of an image drawn as a plain rectangle of one colour (no picture, a fill that
// leaves a rectangle), within its clip; none for anything else.
std::optional<SDL_Rect> FlatArea(const UiDrawItem& item, int screenHeight, TextureCache& textures) {
    if (item.kind != UiDrawItem::Kind::Image || !item.image) return std::nullopt;
    const Image& image = *item.image;
    if (image.sprite && image.sprite->GetKind() == Sprite::Kind::Image &&
        textures.Get(image.sprite->Texture()))
        return std::nullopt;
    const std::vector<Vector2> shape = ShapeOf(image);
    if (shape.empty()) return SDL_Rect{};
    const std::optional<Rect> part = RectangleOf(shape);
    if (!part) return std::nullopt;
    const Rect box = ToWindow(item.screenRect, screenHeight);
    const Rect drawn{box.x + part->x * box.width, box.y + (1 - part->yMax()) * box.height,
                     part->width * box.width, part->height * box.height};
    const SDL_Rect pixels = CoveredPixels(drawn);
    const SDL_Rect clip = ClipRect(ToWindow(item.clip, screenHeight));
    SDL_Rect inside{};
    return SDL_IntersectRect(&pixels, &clip, &inside) ? inside : SDL_Rect{};
}

// What an opaque rectangle drawn next leaves to be seen of one below it: nothing when it covers
// it whole, the rest when it covers it from one side across (the stacked fills of a share bar).
SDL_Rect Uncovered(const SDL_Rect& lower, const SDL_Rect& upper) {
    const int right = lower.x + lower.w, bottom = lower.y + lower.h;
    const int upperRight = upper.x + upper.w, upperBottom = upper.y + upper.h;
    const bool acrossRows = upper.y <= lower.y && upperBottom >= bottom;
    const bool acrossColumns = upper.x <= lower.x && upperRight >= right;
    SDL_Rect left = lower;
    if (acrossRows && upper.x <= lower.x) {
        left.x = std::clamp(upperRight, lower.x, right);
        left.w = right - left.x;
    } else if (acrossRows && upperRight >= right) {
        left.w = std::clamp(upper.x, lower.x, right) - lower.x;
    } else if (acrossColumns && upper.y <= lower.y) {
        left.y = std::clamp(upperBottom, lower.y, bottom);
        left.h = bottom - left.y;
    } else if (acrossColumns && upperBottom >= bottom) {
        left.h = std::clamp(upper.y, lower.y, bottom) - lower.y;
    }
    return left;
}
}  // namespace

void UiPainter::Paint(Engine& engine) {
    const int screenHeight = engine.GetScreen().height;
    const std::vector<UiDrawItem> items = UiDrawList::Collect(engine);
    std::optional<SDL_Rect> flat =
        items.empty() ? std::nullopt : FlatArea(items[0], screenHeight, _textures);
    for (size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        const std::optional<SDL_Rect> next =
            i + 1 < items.size() ? FlatArea(items[i + 1], screenHeight, _textures) : std::nullopt;
        const SDL_Rect clip = ClipRect(ToWindow(item.clip, screenHeight));
        SDL_RenderSetClipRect(&_renderer, &clip);
        if (flat) {
            const bool nextOpaque = next && items[i + 1].color.a >= 1;
            PaintFlat(nextOpaque ? Uncovered(*flat, *next) : *flat, item.color);
        } else if (item.kind == UiDrawItem::Kind::Image && item.image)
            PaintImage(item, screenHeight);
        else if (item.kind == UiDrawItem::Kind::Text && item.text)
            PaintText(item, screenHeight);
        flat = next;
    }
    SDL_RenderSetClipRect(&_renderer, nullptr);
}

// A plain rectangle is filled as one: the software renderer fills it far faster than the two
// triangles it would otherwise rasterise; an opaque one is written without blending.
void UiPainter::PaintFlat(const SDL_Rect& pixels, Color color) {
    if (pixels.w <= 0 || pixels.h <= 0) return;
    SDL_SetRenderDrawBlendMode(&_renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&_renderer, SdlMesh::Channel(color.r), SdlMesh::Channel(color.g),
                           SdlMesh::Channel(color.b), SdlMesh::Channel(color.a));
    SDL_RenderFillRect(&_renderer, &pixels);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

void UiPainter::PaintImage(const UiDrawItem& item, int screenHeight) {
    const Image& image = *item.image;
    const bool textured = image.sprite && image.sprite->GetKind() == Sprite::Kind::Image;
    SDL_Texture* texture = textured ? _textures.Get(image.sprite->Texture()) : nullptr;
    const Rect uv =
        texture ? SdlMesh::UvRegion(*texture, image.sprite->TextureRect()) : Rect{0, 0, 1, 1};
    Rect box = ToWindow(item.screenRect, screenHeight);
    if (texture && image.preserveAspect) box = FitAspect(box, image.sprite->TextureRect().Size());
    const std::vector<Vector2> shape = ShapeOf(image);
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
