// Paints the world the main camera sees: the render queue's sprites (atlas images and polygon
// meshes) and lines, lowest sort key first.
#pragma once

#include "frontend/Mesh.h"

class Engine;
class Camera;
class TextureCache;
struct SDL_Renderer;
struct SDL_Texture;
struct SpriteDrawable;
struct LineDrawable;

class WorldPainter {
public:
    WorldPainter(SDL_Renderer& renderer, TextureCache& textures)
        : _renderer(renderer), _textures(textures) {}

    // Clears the frame with the camera's background colour (black without a camera) and paints.
    void Paint(Engine& engine);

private:
    void PaintSprite(const Camera& camera, const SpriteDrawable& sprite);
    void PaintLine(const Camera& camera, const LineDrawable& line);
    // A world point in the window's pixels (origin at the top left).
    Vector2 ToPixels(const Camera& camera, Vector3 world) const;

    SDL_Renderer& _renderer;
    TextureCache& _textures;
    float _screenHeight = 0;
};
