// Draws rich text into a rectangle of the window with the game's fonts: lays it out with
// TextLayout and keeps the rendered pieces as textures while they are drawn frame after frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontend/BakedPictureCache.h"
#include "frontend/FontCache.h"
#include "frontend/TextLayout.h"
#include "platform/render/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

class TextPainter {
public:
    explicit TextPainter(SDL_Renderer& renderer) : _renderer(renderer), _baked(renderer) {}
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // `box` in window pixels (top left origin); sizes in the style are window pixels too.
    void Draw(const std::vector<TextRun>& runs, const Rect& box, const TextLayoutStyle& style);
    // Forgets the pieces not drawn since the last call: call once a frame.
    void EndFrame();

    float Measure(const std::string& text, int size, bool bold);

private:
    struct CachedPiece {
        SDL_Texture* texture;
        int width, height;
        bool usedThisFrame;
    };
    CachedPiece* Render(const TextPiece& piece);

    SDL_Renderer& _renderer;
    BakedPictureCache _baked;  // pieces in colours other than white
    FontCache _fonts;
    std::map<std::string, CachedPiece> _pieces;
    std::map<std::string, float> _measured;
};
