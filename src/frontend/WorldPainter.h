// Paints the world the main camera sees: the render queue's sprites (atlas images and polygon
// meshes) and lines, lowest sort key first, with the labels that live in the world among them.
#pragma once

#include "frontend/Mesh.h"

class Engine;
class Camera;
class TextureCache;
class TextPainter;
class Text;
struct SDL_Renderer;
struct SDL_Texture;
struct SpriteDrawable;
struct LineDrawable;

class WorldPainter {
public:
    WorldPainter(SDL_Renderer& renderer, TextureCache& textures, TextPainter& text)
        : _renderer(renderer), _textures(textures), _text(text) {}

    // Clears the frame with the camera's background colour (black without a camera) and paints.
    void Paint(Engine& engine);

private:
    void PaintSprite(const Camera& camera, const SpriteDrawable& sprite);
    void PaintLine(const Camera& camera, const LineDrawable& line);
    // A label at its world position, its rectangle and font scaled as the camera shows the world.
    void PaintText(const Camera& camera, const Text& text);
    float PixelsPerUnit(const Camera& camera) const;
    // A world point in the window's pixels (origin at the top left).
    Vector2 ToPixels(const Camera& camera, Vector3 world) const;

    SDL_Renderer& _renderer;
    TextureCache& _textures;
    TextPainter& _text;
    float _screenHeight = 0;
};
