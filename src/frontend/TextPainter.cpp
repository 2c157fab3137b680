/*
 * Draws rich text through two caches, one of measured widths and one of rendered pieces. Draw lets
 * TextLayout place the pieces, measuring through Measure, then fetches each piece's texture from
 * Render and copies it to the window in the piece's colour. Render marks the pieces it hands out,
 * and EndFrame frees those left unmarked, so EndFrame belongs after all of a frame's drawing.
 */
#include "frontend/TextPainter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "frontend/SdlMesh.h"

namespace {
// Measured widths are kept until the table grows this large, then it starts over.
constexpr size_t c_maxMeasured = 20000;

// Size and style come first and have a fixed form, so no text can make two different pieces share
// a key: "Hi" in bold 40 is "40bn|Hi".
std::string PieceKey(const std::string& text, int size, bool bold, bool italic) {
    return std::to_string(size) + (bold ? "b" : "r") + (italic ? "i" : "n") + "|" + text;
}

}  // namespace

// The textures belong to the renderer, which must still exist here.
TextPainter::~TextPainter() {
    for (auto& [key, piece] : _pieces) SDL_DestroyTexture(piece.texture);
}

// Italics are not part of the question, so an italic piece is laid out with its upright width.
// Empty text or a missing font measures 0, and that result is kept too.
float TextPainter::Measure(const std::string& text, int size, bool bold) {
    const std::string key = PieceKey(text, size, bold, false);
    if (auto found = _measured.find(key); found != _measured.end()) return found->second;
    TTF_Font* font = _fonts.Get(size, bold);
    int width = 0, height = 0;
    if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &width, &height);
    if (_measured.size() >= c_maxMeasured) _measured.clear();
    _measured[key] = float(width);
    return float(width);
}

void TextPainter::Draw(const std::vector<TextRun>& runs, const Rect& box,
                       const TextLayoutStyle& style) {
    if (!_fonts.HasFont()) return;
    const auto measure = [this](const std::string& text, int size, bool bold) {
        return Measure(text, size, bold);
    };
    for (const TextPiece& piece : TextLayout::Lay(runs, box.Size(), style, measure)) {
        CachedPiece* cached = Render(piece);
        if (!cached) continue;
        const SDL_FRect to{box.x + piece.position.x, box.y + piece.position.y, float(cached->width),
                           float(cached->height)};
        const SDL_Rect whole{0, 0, cached->width, cached->height};
        const PictureLook look = PictureLook::Of(cached->width, cached->height, 0, piece.color);
        // Without a ready coloured copy, the white texture is tinted and copied directly.
        if (SDL_Texture* baked = _baked.Get(*cached->texture, whole, look)) {
            SDL_RenderCopyF(&_renderer, baked, nullptr, &to);
            continue;
        }
        SdlMesh::Tint(*cached->texture, piece.color);
        SDL_RenderCopyF(&_renderer, cached->texture, nullptr, &to);
    }
}

// The pointer leads into _pieces. Adding further pieces to the map does not move it, but EndFrame
// may erase it, so it must not be kept beyond the frame.
TextPainter::CachedPiece* TextPainter::Render(const TextPiece& piece) {
    if (piece.text.empty()) return nullptr;
    const std::string key = PieceKey(piece.text, piece.size, piece.bold, piece.italic);
    if (auto found = _pieces.find(key); found != _pieces.end()) {
        found->second.usedThisFrame = true;
        return &found->second;
    }
    TTF_Font* font = _fonts.Get(piece.size, piece.bold);
    if (!font) return nullptr;
    // Pieces are drawn white and tinted when painted, so one texture serves every colour.
    TTF_SetFontStyle(font, piece.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
    // The font comes from _fonts and is used again for other pieces and for measuring, so the
    // italic style must not stay on it.
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&_renderer, surface);
    // Read before the surface is freed on the next line.
    const int width = surface->w, height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &_pieces.emplace(key, CachedPiece{texture, width, height, true}).first->second;
}

void TextPainter::EndFrame() {
    // Tinted copies of pieces not drawn this frame go first, before their pieces do.
    _baked.EndFrame();
    for (auto it = _pieces.begin(); it != _pieces.end();) {
        if (it->second.usedThisFrame) {
            // The mark lasts one frame: a piece has to be drawn again before the next call to be
            // kept.
            it->second.usedThisFrame = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = _pieces.erase(it);
        }
    }
}
