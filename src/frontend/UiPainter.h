// Paints the UI draw list over the world: rectangles and sprite images (with their fill), and
// labels with their rich-text colour runs, each clipped to its masks.
#pragma once

#include "platform/core/Math.h"

class Engine;
class TextureCache;
class TextPainter;
struct SDL_Rect;
struct SDL_Renderer;
struct UiDrawItem;

class UiPainter {
public:
    UiPainter(SDL_Renderer& renderer, TextureCache& textures, TextPainter& text)
        : _renderer(renderer), _textures(textures), _text(text) {}

    void Paint(Engine& engine);

private:
    void PaintFlat(const SDL_Rect& pixels, Color color);
    void PaintImage(const UiDrawItem& item, int screenHeight);
    void PaintText(const UiDrawItem& item, int screenHeight);

    SDL_Renderer& _renderer;
    TextureCache& _textures;
    TextPainter& _text;
};
