#include "frontend/BackdropCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <SDL.h>

#include "frontend/SdlMesh.h"

namespace {
// A zoom out paints the picture over a view this much wider than the screen's, so it covers the
// view for as long as the view grows by as much; a picture shown stretched by more than
// `c_largestStretch` is painted anew. A stretched map shows its pixels only while it moves.
constexpr float c_zoomOutWidening = 1.5f;
constexpr float c_largestStretch = 1.6f;
}  // namespace

bool BackdropKey::SameButCameraPlace(const BackdropKey& other) const {
    return width == other.width && height == other.height && camera.z == other.camera.z &&
           cameraSize == other.cameraSize && background == other.background &&
           shapes == other.shapes;
}

bool BackdropKey::SameButView(const BackdropKey& other) const {
    return width == other.width && height == other.height && camera.z == other.camera.z &&
           background == other.background && shapes == other.shapes;
}

BackdropCache::~BackdropCache() {
    if (_texture) SDL_DestroyTexture(_texture);
}

void BackdropCache::Paint(BackdropKey key, const ShapePainter& paintShapes) {
    const bool cameraStill = key.camera == _lastCamera;
    const bool zooming = key.cameraSize != _lastSize && _lastSize > 0;
    _lastCamera = key.camera;
    _lastSize = key.cameraSize;
    // A bare background is cleared faster than it is copied.
    if (key.shapes.empty()) {
        _key = std::move(key);
        _valid = false;
        Clear();
        return;
    }
    if (zooming && key.SameButView(_key) && Zoom(key, paintShapes)) return;
    const bool exact = _valid && !_stretched;
    const bool kept = exact && key == _key && _scrolled == Pixels{};
    // A picture that lags the camera is kept only while the camera moves.
    const bool movable = exact && !cameraStill && key.SameButCameraPlace(_key);
    if (kept || (movable && Scroll(Offset(key), paintShapes))) {
        Show();
        return;
    }
    const bool held = !_stretched && key.SameButCameraPlace(_key);
    PaintChanged(std::move(key), held, paintShapes);
}

// A view whose size or shapes change from frame to frame (a zoom, colours being animated) is
// painted on the frame itself, which spares filling and copying the picture; one the frame before
// showed too, if perhaps from another place, is painted into the picture to be kept.
void BackdropCache::PaintChanged(BackdropKey key, bool held, const ShapePainter& paintShapes) {
    _key = std::move(key);
    _scrolled = {};
    _stretched = false;
    _valid = held && Redraw(paintShapes);
    if (_valid) {
        Show();
        return;
    }
    // Without a texture to paint into, the frame is painted as it comes.
    Clear();
    paintShapes(WholeFrame({}));
}

bool BackdropCache::Redraw(const ShapePainter& paintShapes, float scale) {
    if (!MakeTexture(_texture)) return false;
    SDL_Texture* const target = SDL_GetRenderTarget(&_renderer);
    if (SDL_SetRenderTarget(&_renderer, _texture) != 0) return false;
    _origin = {};
    Clear();
    BackdropPart whole = WholeFrame({});
    whole.scale = scale;
    paintShapes(whole);
    SDL_SetRenderTarget(&_renderer, target);
    return true;
}

// A frame of a pinch shows the picture stretched to the view; when it no longer covers the view
// finely enough it is painted anew, once: at the view itself on the way in, over a view wider by
// `c_zoomOutWidening` on the way out, so the next frames still find it covering theirs.
bool BackdropCache::Zoom(const BackdropKey& key, const ShapePainter& paintShapes) {
    std::optional<Rect> view = _valid ? Covering(key) : std::nullopt;
    if (!view) {
        const float widening = key.cameraSize > _key.cameraSize ? c_zoomOutWidening : 1.f;
        if (!RedrawAround(key, widening, paintShapes)) return false;
        view = Covering(key);
        if (!view) return false;
    }
    // The whole pixels of the picture nearest the view, stretched to the frame exactly: a copy
    // that ran past the frame's edges would go through a temporary picture of the frame's size.
    // The rounding moves the map by under half a pixel of the picture while the view changes.
    const int left = int(std::lround(view->xMin())), top = int(std::lround(view->yMin()));
    const SDL_Rect from{left, top, std::max(1, int(std::lround(view->xMax())) - left),
                        std::max(1, int(std::lround(view->yMax())) - top)};
    // The stretched picture covers the whole frame: nothing to clear under it.
    SDL_RenderCopy(&_renderer, _texture, &from, nullptr);
    return true;
}

std::optional<Rect> BackdropCache::Covering(const BackdropKey& key) const {
    // A picture a drag has wrapped around its texture is painted afresh rather than pieced.
    if (_origin != Pixels{}) return std::nullopt;
    const float pictureScale = _key.PixelsPerUnit();
    const float stretch = key.PixelsPerUnit() / pictureScale;
    if (stretch > c_largestStretch) return std::nullopt;
    // Where the picture's centre stands over the map, moved as a drag scrolled it.
    const Vector2 centre{_key.camera.x + float(_scrolled.x) / pictureScale,
                         _key.camera.y + float(_scrolled.y) / pictureScale};
    const float width = float(key.width) / stretch, height = float(key.height) / stretch;
    const Rect view{float(_key.width) / 2 + (key.camera.x - centre.x) * pictureScale - width / 2,
                    float(_key.height) / 2 - (key.camera.y - centre.y) * pictureScale - height / 2,
                    width, height};
    const bool inside = view.xMin() >= 0 && view.yMin() >= 0 && view.xMax() <= float(_key.width) &&
                        view.yMax() <= float(_key.height);
    if (!inside) return std::nullopt;
    return view;
}

// Paints the picture over the view of `key` made `widening` times as large about its centre.
bool BackdropCache::RedrawAround(const BackdropKey& key, float widening,
                                 const ShapePainter& paintShapes) {
    _key = key;
    _key.cameraSize *= widening;
    _scrolled = {};
    _stretched = true;
    _valid = Redraw(paintShapes, 1 / widening);
    return _valid;
}

Vector2 BackdropCache::Offset(const BackdropKey& key) const {
    const float pixelsPerUnit = _key.PixelsPerUnit();
    return {(key.camera.x - _key.camera.x) * pixelsPerUnit,
            (key.camera.y - _key.camera.y) * pixelsPerUnit};
}

// Moves the picture to the whole pixels nearest `offset` and paints the strips it uncovers. The
// picture stays where it is in its texture and only its first pixel's place there moves, the
// picture running on round the texture's edges, so a move copies nothing. The offset is always
// counted from the last whole painting, so however many fractions of a pixel a drag moves by,
// they never add up to a drift.
bool BackdropCache::Scroll(Vector2 offset, const ShapePainter& paintShapes) {
    const int width = _key.width, height = _key.height;
    // A jump of a screen or more (or to nowhere) leaves nothing to keep.
    if (!(std::abs(offset.x - float(_scrolled.x)) < float(width - 1) &&
          std::abs(offset.y - float(_scrolled.y)) < float(height - 1)))
        return false;
    const Pixels to{int(std::lround(offset.x)), int(std::lround(offset.y))};
    // The map moves against the camera: left as it goes right, down as it goes up.
    const int dx = _scrolled.x - to.x, dy = to.y - _scrolled.y;
    if (dx == 0 && dy == 0) return true;
    SDL_Texture* const target = SDL_GetRenderTarget(&_renderer);
    if (SDL_SetRenderTarget(&_renderer, _texture) != 0) return false;
    _origin = {Wrap(_origin.x - dx, width), Wrap(_origin.y - dy, height)};
    // Shapes go where the picture's view, not the camera, puts them (y down on the frame).
    const Vector2 shift{offset.x - float(to.x), float(to.y) - offset.y};
    const int keptWidth = width - std::abs(dx);
    if (dx != 0) PaintStrip({dx > 0 ? 0 : width + dx, 0, std::abs(dx), height}, shift, paintShapes);
    if (dy != 0)
        PaintStrip({std::max(0, dx), dy > 0 ? 0 : height + dy, keptWidth, std::abs(dy)}, shift,
                   paintShapes);
    SDL_SetRenderTarget(&_renderer, target);
    _scrolled = to;
    return true;
}

int BackdropCache::Wrap(int value, int length) {
    return ((value % length) + length) % length;
}

// Calls `piece` for each part of a rectangle of the picture as it lies in the texture, with how
// far that part is moved from where the picture has it.
void BackdropCache::InTexture(const SDL_Rect& picture,
                              const std::function<void(const SDL_Rect&, Pixels)>& piece) const {
    const int width = _key.width, height = _key.height;
    const int x = Wrap(picture.x + _origin.x, width), y = Wrap(picture.y + _origin.y, height);
    const int firstWidth = std::min(picture.w, width - x),
              firstHeight = std::min(picture.h, height - y);
    for (const auto& [columnX, columnWidth] :
         {std::pair{x, firstWidth}, std::pair{0, picture.w - firstWidth}})
        for (const auto& [rowY, rowHeight] :
             {std::pair{y, firstHeight}, std::pair{0, picture.h - firstHeight}}) {
            if (columnWidth <= 0 || rowHeight <= 0) continue;
            const SDL_Rect part{columnX, rowY, columnWidth, rowHeight};
            const int pictureX = picture.x + (columnX == x ? 0 : firstWidth);
            const int pictureY = picture.y + (rowY == y ? 0 : firstHeight);
            piece(part, {columnX - pictureX, rowY - pictureY});
        }
}

// The frame gets the picture from its first pixel on, in as many as four pieces.
void BackdropCache::Show() {
    InTexture({0, 0, _key.width, _key.height}, [this](const SDL_Rect& part, Pixels moved) {
        const SDL_Rect into{part.x - moved.x, part.y - moved.y, part.w, part.h};
        SDL_RenderCopy(&_renderer, _texture, &part, &into);
    });
}

void BackdropCache::PaintStrip(const SDL_Rect& strip, Vector2 shift,
                               const ShapePainter& paintShapes) {
    InTexture(strip, [&](const SDL_Rect& part, Pixels moved) {
        const Color c = _key.background;
        SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&_renderer, SdlMesh::Channel(c.r), SdlMesh::Channel(c.g),
                               SdlMesh::Channel(c.b), 255);
        SDL_RenderFillRect(&_renderer, &part);
        SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(&_renderer, &part);
        paintShapes({shift + Vector2{float(moved.x), float(moved.y)},
                     {float(part.x), float(part.y), float(part.w), float(part.h)}});
        SDL_RenderSetClipRect(&_renderer, nullptr);
    });
}

BackdropPart BackdropCache::WholeFrame(Vector2 shift) const {
    return {shift, {0, 0, float(_key.width), float(_key.height)}};
}

// A texture of the frame's size in the renderer's own pixel format, so the copy is a plain one.
bool BackdropCache::MakeTexture(SDL_Texture*& texture) {
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (texture && width == _key.width && height == _key.height) return true;
    if (texture) SDL_DestroyTexture(texture);
    SDL_RendererInfo info;
    const Uint32 format = SDL_GetRendererInfo(&_renderer, &info) == 0 && info.num_texture_formats
                              ? info.texture_formats[0]
                              : SDL_PIXELFORMAT_ARGB8888;
    texture =
        SDL_CreateTexture(&_renderer, format, SDL_TEXTUREACCESS_TARGET, _key.width, _key.height);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture != nullptr;
}

void BackdropCache::Clear() {
    const Color c = _key.background;
    SDL_SetRenderDrawColor(&_renderer, SdlMesh::Channel(c.r), SdlMesh::Channel(c.g),
                           SdlMesh::Channel(c.b), 255);
    SDL_RenderClear(&_renderer);
}
