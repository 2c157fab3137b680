// The map under everything else (the leading run of filled polygons in the draw order, with the
// camera's background) painted into a texture kept between frames: while the camera and the
// provinces' colours stay as they were, a frame copies the picture instead of filling every
// province again. When only the camera's place changed, as in a drag, the picture is moved by the
// whole pixels of the move and only the strips it uncovers are painted; the picture may then lag
// the camera by less than half a pixel, and the frame the camera comes to rest paints it afresh
// at the exact view. While the view's size changes, as in a pinch, the picture is stretched to
// the view and painted anew only when it no longer covers the view or would show too coarse: a
// zoom out paints it over a wider view than the screen's, so it lasts while the view grows. The
// frame the view stops changing size paints the map sharp again. A frame whose key differs
// otherwise (a province changing hands) paints the frame itself, and the picture is kept again
// once the view holds still.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
class Sprite;

// Everything the backdrop's picture depends on.
struct BackdropKey {
    struct Shape {
        const Sprite* sprite;
        Vector3 position;
        float angle;
        Vector2 scale;
        Color color;
        bool outlined;
        bool operator==(const Shape&) const = default;
    };

    int width = 0, height = 0;
    Vector3 camera;
    float cameraSize = 0;
    Color background;
    std::vector<Shape> shapes;
    bool operator==(const BackdropKey&) const = default;

    // The same picture but for where the camera stands over the map.
    bool SameButCameraPlace(const BackdropKey& other) const;
    // The same map but for the camera's place and the view's size.
    bool SameButView(const BackdropKey& other) const;
    float PixelsPerUnit() const { return float(height) / (2 * cameraSize); }
};

// Where to paint the backdrop's shapes: every point scaled by `scale` about the frame's centre
// from where the camera sees it, then moved by `shift` pixels (window pixels, y down); only what
// falls inside `area` is kept.
struct BackdropPart {
    Vector2 shift;
    Rect area;
    float scale = 1;
};

class BackdropCache {
public:
    using ShapePainter = std::function<void(const BackdropPart&)>;

    explicit BackdropCache(SDL_Renderer& renderer) : _renderer(renderer) {}
    ~BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Puts the backdrop of `key` on the frame, calling `paintShapes` (over the cleared
    // background) for the parts the kept picture cannot give.
    void Paint(BackdropKey key, const ShapePainter& paintShapes);

private:
    struct Pixels {
        int x = 0, y = 0;
        bool operator==(const Pixels&) const = default;
    };

    // `held`: the frame before showed the same picture, if perhaps from another place.
    void PaintChanged(BackdropKey key, bool held, const ShapePainter& paintShapes);
    bool Zoom(const BackdropKey& key, const ShapePainter& paintShapes);
    // The view of `key` in the picture's pixels (y down), if the picture covers it finely enough.
    std::optional<Rect> Covering(const BackdropKey& key) const;
    bool RedrawAround(const BackdropKey& key, float widening, const ShapePainter& paintShapes);
    bool Redraw(const ShapePainter& paintShapes, float scale = 1);
    // The camera's move from the picture's first view, in the picture's pixels (x right, y up).
    Vector2 Offset(const BackdropKey& key) const;
    bool Scroll(Vector2 offset, const ShapePainter& paintShapes);
    static int Wrap(int value, int length);
    void InTexture(const SDL_Rect& picture,
                   const std::function<void(const SDL_Rect&, Pixels)>& piece) const;
    void Show();
    void PaintStrip(const SDL_Rect& strip, Vector2 shift, const ShapePainter& paintShapes);
    BackdropPart WholeFrame(Vector2 shift) const;
    bool MakeTexture(SDL_Texture*& texture);
    void Clear();

    SDL_Renderer& _renderer;
    SDL_Texture* _texture = nullptr;
    bool _valid = false;
    bool _stretched = false;  // painted for a zoom, shown only while the view's size changes
    BackdropKey _key;         // of the picture's last whole painting
    Pixels _scrolled;         // how far the picture has moved since
    Pixels _origin;           // where in the texture the picture's top left pixel lies
    Vector3 _lastCamera{};    // the camera's place on the frame before
    float _lastSize = 0;      // and the view's size
};
