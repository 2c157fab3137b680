/*
 * Draws the world back to front from the render queue. Paint hands the leading polygons to
 * _backdrop under a key that describes them, then walks the remaining drawables and slips the
 * labels in by their sort keys. A sprite's bounds are turned into four window corners, which
 * decide whether it is skipped and how it is drawn: as a polygon, an upright copy or a turned
 * quad. The helpers that convert to pixels read the screen size that Paint stores at its start, so
 * they are only valid after that.
 */
#include "frontend/WorldPainter.h"

#include <algorithm>
#include <array>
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
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Counterclockwise with y up: (1, 0) turned by 90 degrees becomes (0, 1).
Vector2 Rotate(Vector2 p, float degrees) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
}  // namespace

void WorldPainter::Paint(Engine& engine) {
    const Camera* camera = Camera::Main(engine);
    if (!camera) {
        SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 255);
        SDL_RenderClear(&_renderer);
        return;
    }
    _screenWidth = float(engine.GetScreen().width);
    _screenHeight = float(engine.GetScreen().height);
    std::vector<Drawable> drawables = RenderQueue::Collect(engine);
    // Comes before the texts, the backdrop's length and its key, which are all worked out from the
    // drawables as this call leaves them.
    _animated.Apply(engine, drawables);
    const std::vector<WorldTextDrawable> texts = WorldTextQueue::Collect(engine, drawables);
    const size_t backdrop = BackdropLength(drawables, texts);
    BackdropKey key = BackdropKeyOf(engine, *camera, drawables, backdrop);
    // Must precede the backdrop's painting: the callback below queries this index, and the key is
    // moved away in the next statement. Shape i of the key is drawable i, so the indices it
    // returns can be used on the drawables directly.
    _provinces.Update(key.shapes);
    _backdrop.Paint(std::move(key), [&](const BackdropPart& part) {
        for (uint32_t i : _provinces.Meeting(WorldArea(*camera, part)))
            PaintSprite(*camera, std::get<SpriteDrawable>(drawables[i].item), part);
    });
    size_t nextText = 0;
    for (size_t i = backdrop; i < drawables.size(); ++i) {
        const Drawable& drawable = drawables[i];
        // Merges two lists by key. With labels at 3 and 7 and drawables at 5 and 7, the order is
        // label 3, drawable 5, drawable 7, label 7: on equal keys the label is drawn later, on
        // top.
        for (; nextText < texts.size() && texts[nextText].key < drawable.key; ++nextText)
            PaintText(*camera, *texts[nextText].text);
        if (const auto* sprite = std::get_if<SpriteDrawable>(&drawable.item))
            PaintSprite(*camera, *sprite, {{}, ScreenArea()});
        else
            PaintLine(*camera, std::get<LineDrawable>(drawable.item));
    }
    // Labels that sort after the last drawable, or all that are left when the backdrop was
    // everything.
    for (; nextText < texts.size(); ++nextText) PaintText(*camera, *texts[nextText].text);
    // Last, once every sprite and line of the frame has been drawn.
    _baked.EndFrame();
}

// How many drawables from the first are polygons drawn before any label: the map's provinces.
size_t WorldPainter::BackdropLength(const std::vector<Drawable>& drawables,
                                    const std::vector<WorldTextDrawable>& texts) {
    size_t length = 0;
    for (const Drawable& drawable : drawables) {
        const auto* sprite = std::get_if<SpriteDrawable>(&drawable.item);
        if (!sprite || sprite->sprite->GetKind() != Sprite::Kind::Polygon) break;
        // The first label is enough to look at, as Paint draws them in list order. An equal key
        // does not stop the count, which agrees with Paint drawing the drawable before such a
        // label.
        if (!texts.empty() && texts.front().key < drawable.key) break;
        ++length;
    }
    return length;
}

// Holds what PaintSprite reads for a polygon, along with the screen size, camera and background.
// Anything new that affects how a backdrop polygon is drawn needs a place here too. A drawable
// without a renderer counts as not outlined.
BackdropKey WorldPainter::BackdropKeyOf(Engine& engine, const Camera& camera,
                                        const std::vector<Drawable>& drawables, size_t length) {
    BackdropKey key{engine.GetScreen().width,         engine.GetScreen().height,
                    camera.GetTransform().Position(), camera.orthographicSize,
                    camera.backgroundColor,           {}};
    key.shapes.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const SpriteDrawable& s = std::get<SpriteDrawable>(drawables[i].item);
        key.shapes.push_back({s.sprite.get(), s.position, s.angle, s.scale, s.color,
                              s.renderer && s.renderer->outlined});
    }
    return key;
}

// The world under the part's area, widened by a pixel or two so that every shape the painter
// would find touching the area is among those the index gives.
Rect WorldPainter::WorldArea(const Camera& camera, const BackdropPart& part) const {
    constexpr float c_margin = 2;
    const Vector2 centre{_screenWidth / 2, _screenHeight / 2};
    const auto toWorld = [&](Vector2 pixel) {
        // Undoes the scale and shift that PaintSprite applies. With the centre at 400, scale 2 and
        // shift 10, an unscaled 450 is painted at 510, and 400 + (510 - 10 - 400) / 2 gives 450
        // again. The part's scale must not be 0.
        const Vector2 unscaled = centre + (pixel - part.shift - centre) / part.scale;
        return camera.ScreenToWorldPoint({unscaled.x, _screenHeight - unscaled.y, 0});
    };
    const Rect& area = part.area;
    const Vector3 a = toWorld({area.xMin() - c_margin, area.yMin() - c_margin});
    const Vector3 b = toWorld({area.xMax() + c_margin, area.yMax() + c_margin});
    // The window's y runs down and the world's up, so the first corner is not the lower one; the
    // corners are sorted before the rectangle is made.
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// The orthographic size is half the view's height in world units: a screen 1080 high at size 5
// shows 10 units, 108 pixels each.
float WorldPainter::PixelsPerUnit(const Camera& camera) const {
    return _screenHeight / (2 * camera.orthographicSize);
}

// The camera's screen points count y from the bottom, the window from the top. Fractions of a
// pixel are kept.
Vector2 WorldPainter::ToPixels(const Camera& camera, Vector3 world) const {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, _screenHeight - screen.y};
}

void WorldPainter::PaintSprite(const Camera& camera, const SpriteDrawable& drawable,
                               const BackdropPart& part) {
    const Sprite& sprite = *drawable.sprite;
    // Scaled about the frame's centre, then shifted; a part at scale 1 keeps every pixel exact.
    const Vector2 centre{_screenWidth / 2, _screenHeight / 2};
    // Keeps the frame's centre in place while scaling: with the centre at 400 and scale 2 the
    // origin is -400, so 400 stays at 400 and 500 moves to 600. At scale 1 only the shift is left.
    const Vector2 origin = centre * (1 - part.scale) + part.shift;
    const auto toPixels = [&](Vector2 local) {
        const Vector2 scaled{local.x * drawable.scale.x, local.y * drawable.scale.y};
        return ToPixels(camera, drawable.position + Vector3(Rotate(scaled, drawable.angle))) *
                   part.scale +
               origin;
    };
    const Rect& area = part.area;
    const Rect& b = sprite.Bounds();
    // Bottom left, bottom right, top right, top left, as the sprite sees itself. PaintUpright
    // relies on 0 and 2 being opposite corners, and PaintTurned matches texture corners to them by
    // index.
    const std::array<Vector2, 4> corners{
        toPixels({b.xMin(), b.yMin()}), toPixels({b.xMax(), b.yMin()}),
        toPixels({b.xMax(), b.yMax()}), toPixels({b.xMin(), b.yMax()})};
    if (Outside(corners, area)) return;
    if (sprite.GetKind() == Sprite::Kind::Polygon) {
        // A member reused from one polygon to the next to save allocations; its contents hold only
        // until the next polygon is painted.
        _pixels.clear();
        for (Vector2 v : sprite.Vertices()) _pixels.push_back(toPixels(v));
        const bool outlined = drawable.renderer && drawable.renderer->outlined;
        _polygons.Paint(drawable.sprite, _pixels, drawable.color, outlined);
        return;
    }
    SDL_Texture* texture = _textures.Get(sprite.Texture());
    if (!texture) return;
    // Only an angle of exactly 0 takes the fast copy; any other value, 360 included, is drawn as a
    // quad.
    if (drawable.angle == 0)
        PaintUpright(*texture, sprite.TextureRect(), corners, drawable.color);
    else
        PaintTurned(*texture, sprite.TextureRect(), corners, drawable.color);
}

// An unturned image is copied as a rectangle, which the software renderer does far faster than
// two triangles; a mirrored one is flipped on the way. Kept as drawn, it is not even stretched
// or tinted. The frame's rectangle is the renderer's own rounding of the given one.
void WorldPainter::PaintUpright(SDL_Texture& texture, const Rect& atlasRect,
                                const std::array<Vector2, 4>& corners, Color color) {
    const SDL_Rect source{int(atlasRect.x), int(atlasRect.y), int(atlasRect.width),
                          int(atlasRect.height)};
    // A negative scale swaps the corners, so the left and top edges are looked up, not assumed.
    const float left = std::min(corners[0].x, corners[2].x);
    const float top = std::min(corners[0].y, corners[2].y);
    const SDL_FRect target{left, top, std::abs(corners[2].x - corners[0].x),
                           std::abs(corners[2].y - corners[0].y)};
    // Unmirrored, corner 0 lies to the left of corner 2 and further down the window. Corners at x
    // 300 and 200 mean a mirrored sprite: the target starts at 200, is 100 wide and is flipped
    // horizontally.
    const int flip = (corners[0].x > corners[2].x ? SDL_FLIP_HORIZONTAL : 0) |
                     (corners[0].y < corners[2].y ? SDL_FLIP_VERTICAL : 0);
    // The look is made from the same whole-pixel size that the copy below fills, so a target 64.7
    // wide asks for a copy 64 wide and is not stretched.
    const SDL_Rect pixels{int(target.x), int(target.y), int(target.w), int(target.h)};
    const PictureLook look = PictureLook::Of(pixels.w, pixels.h, flip, color);
    if (SDL_Texture* baked = _baked.Get(texture, source, look)) {
        SDL_RenderCopy(&_renderer, baked, nullptr, &pixels);
        return;
    }
    // A picture changing size, under a zoom, is stretched from its kept mirrored, tinted copy.
    if (_baked.PaintResized(texture, source, look, pixels)) return;
    SdlMesh::Tint(texture, color);
    SDL_RenderCopyExF(&_renderer, &texture, &source, &target, 0, nullptr, SDL_RendererFlip(flip));
    // The texture is shared through _textures, and its tint would otherwise carry over to the next
    // sprite cut from the same atlas.
    SdlMesh::Tint(texture, Color::White());
}

void WorldPainter::PaintTurned(SDL_Texture& texture, const Rect& atlasRect,
                               const std::array<Vector2, 4>& corners, Color color) {
    // Atlas rectangles count from the image's top; the sprite's bottom edge is the rectangle's.
    const Rect uv = SdlMesh::UvRegion(texture, atlasRect);
    // The colour travels in the vertices, so the shared texture needs no tint and no reset here.
    Mesh mesh;
    mesh.AddQuad(
        {corners[0], color, {uv.xMin(), uv.yMax()}}, {corners[1], color, {uv.xMax(), uv.yMax()}},
        {corners[2], color, {uv.xMax(), uv.yMin()}}, {corners[3], color, {uv.xMin(), uv.yMin()}});
    SdlMesh::Draw(_renderer, mesh, &texture);
}

Rect WorldPainter::ScreenArea() const {
    return {0, 0, _screenWidth, _screenHeight};
}

// Whether a shape with these pixel corners misses the area entirely.
bool WorldPainter::Outside(const std::array<Vector2, 4>& corners, const Rect& area) {
    // Compares the upright box around the corners, so a turned shape may count as inside although
    // only its box reaches the area. That costs a needless draw but never loses a visible shape.
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (Vector2 c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    }
    // Strict comparisons: a shape that just touches the area's edge is still drawn.
    return right < area.xMin() || bottom < area.yMin() || left > area.xMax() || top > area.yMax();
}

void WorldPainter::PaintLine(const Camera& camera, const LineDrawable& line) {
    SDL_Texture* texture = nullptr;
    Rect uv;
    // A line without a texture name, with a name the atlas does not know or with an unreadable
    // image keeps a null texture and is drawn in plain colour.
    if (!line.material.texture.empty()) {
        if (const SpritePtr sprite = Resources::Atlas().Find(line.material.texture)) {
            texture = _textures.Get(sprite->Texture());
            if (texture) uv = SdlMesh::UvRegion(*texture, sprite->TextureRect());
        }
    }
    const float pixelsPerUnit = PixelsPerUnit(camera);
    const auto toPixels = [&](Vector3 world) { return ToPixels(camera, world); };
    const Mesh mesh = LineMesh::Build(line, toPixels, pixelsPerUnit, uv);
    // Untextured lines are offered to the polygon painter first; the general mesh drawing takes
    // over when it declines, and handles all textured ones.
    if (texture || !_polygons.PaintFlat(mesh)) SdlMesh::Draw(_renderer, mesh, texture);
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
    // The pivot's y counts from the rectangle's bottom, the box from its top. For a pivot point at
    // (400, 300), a size of 200 by 50 and a pivot of (0.5, 1), the box starts at (300, 300) and
    // hangs below the point.
    const Rect box{pivot.x - rect.pivot.x * size.x, pivot.y - (1 - rect.pivot.y) * size.y, size.x,
                   size.y};
    std::vector<TextRun> runs = text.Runs();
    // Letters follow the vertical scale alone; a wider x scale gives the text more room, not wider
    // letters. The floor of 1 matters because TextLayout reads a size of 0 as "use the style's".
    for (TextRun& run : runs) run.size = std::max(1, int(std::lround(float(run.size) * pixels.y)));
    TextLayoutStyle style;
    // Scaled like the runs, since TextLayout takes the height of empty lines from it and compares
    // it with the smallest best-fit size, which is thus in window pixels.
    style.fontSize = std::max(1, int(std::lround(float(text.fontSize) * pixels.y)));
    style.alignment = text.alignment;
    style.wrap = text.wrap;
    style.bestFit = text.bestFit;
    _text.Draw(runs, box, style);
}
