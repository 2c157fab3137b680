// Paints the world the main camera sees: the render queue's sprites (atlas images and polygon
// meshes) and lines, lowest sort key first, with the labels that live in the world among them.
#pragma once

#include <array>
#include <vector>

#include "frontend/AnimatedSprites.h"
#include "frontend/BackdropCache.h"
#include "frontend/BackdropShapeIndex.h"
#include "frontend/BakedPictureCache.h"
#include "frontend/Mesh.h"
#include "frontend/PolygonPainter.h"
#include "platform/render/Rect.h"

class Engine;
class Camera;
class TextureCache;
class TextPainter;
class Text;
struct SDL_Renderer;
struct SDL_Texture;
struct SpriteDrawable;
struct LineDrawable;
struct Drawable;
struct WorldTextDrawable;

class WorldPainter {
public:
    WorldPainter(SDL_Renderer& renderer, TextureCache& textures, TextPainter& text)
        : _renderer(renderer),
          _textures(textures),
          _text(text),
          _polygons(renderer),
          _backdrop(renderer),
          _baked(renderer) {}

    // Clears the frame with the camera's background colour (black without a camera) and paints.
    void Paint(Engine& engine);

private:
    static size_t BackdropLength(const std::vector<Drawable>& drawables,
                                 const std::vector<WorldTextDrawable>& texts);
    static BackdropKey BackdropKeyOf(Engine& engine, const Camera& camera,
                                     const std::vector<Drawable>& drawables, size_t length);
    // Placed as `part` says; a sprite outside its area (window pixels, y down) is skipped.
    void PaintSprite(const Camera& camera, const SpriteDrawable& sprite, const BackdropPart& part);
    void PaintUpright(SDL_Texture& texture, const Rect& atlasRect,
                      const std::array<Vector2, 4>& corners, Color color);
    void PaintTurned(SDL_Texture& texture, const Rect& atlasRect,
                     const std::array<Vector2, 4>& corners, Color color);
    void PaintLine(const Camera& camera, const LineDrawable& line);
    // A label at its world position, its rectangle and font scaled as the camera shows the world.
    void PaintText(const Camera& camera, const Text& text);
    Rect ScreenArea() const;
    Rect WorldArea(const Camera& camera, const BackdropPart& part) const;
    static bool Outside(const std::array<Vector2, 4>& corners, const Rect& area);
    float PixelsPerUnit(const Camera& camera) const;
    // A world point in the window's pixels (origin at the top left).
    Vector2 ToPixels(const Camera& camera, Vector3 world) const;

    SDL_Renderer& _renderer;
    TextureCache& _textures;
    TextPainter& _text;
    PolygonPainter _polygons;
    BackdropCache _backdrop;
    BackdropShapeIndex _provinces;
    AnimatedSprites _animated{AnimatorTweens::Load()};
    BakedPictureCache _baked;
    std::vector<Vector2> _pixels;  // a polygon's vertices, kept to spare an allocation a shape
    float _screenWidth = 0, _screenHeight = 0;
};
