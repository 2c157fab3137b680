// Pictures kept exactly as they land on the frame: a part of a texture at the pixel size,
// mirroring and tint it is drawn with. The software renderer stretches or tints an image with a
// slow general loop, but blends an unstretched, untinted one with a fast one; a flag ball in
// flight or a label's shadow looks the same for many frames, so the slow loop runs once. A look
// asked for in one frame only (a picture that grows, a colour that fades) is not kept: the caller
// draws it as before, and nothing is made for it. While a picture changes size from frame to
// frame (the map zooming under a marker) its mirroring and tint are kept at the texture's own
// size instead: each frame stretches that copy unblended into a scratch picture, which the
// renderer does with a plain loop, and blends the scratch onto the frame with the fast one.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

// How a part of a texture is drawn: its size in pixels, SDL's flip flags and a tint (0..255).
struct PictureLook {
    int width = 0, height = 0, flip = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static PictureLook Of(int width, int height, int flip, Color tint);
    auto operator<=>(const PictureLook&) const = default;
};

class BakedPictureCache {
public:
    explicit BakedPictureCache(SDL_Renderer& renderer) : _renderer(renderer) {}
    ~BakedPictureCache();
    BakedPictureCache(const BakedPictureCache&) = delete;
    BakedPictureCache& operator=(const BakedPictureCache&) = delete;

    // `area` of `texture` as `look` makes it, to be copied unstretched and untinted; null when it
    // is not kept: no faster that way, too large, not asked for in the frame before, or no
    // texture could be made.
    SDL_Texture* Get(SDL_Texture& texture, const SDL_Rect& area, const PictureLook& look);
    // Paints `area` of `texture` as `look` makes it at `into` (the look's size) by way of the
    // scratch picture; false, painting nothing, when the look is too large or no texture could
    // be made.
    bool PaintResized(SDL_Texture& texture, const SDL_Rect& area, const PictureLook& look,
                      const SDL_Rect& into);
    // Forgets the pictures not asked for since the last call: call once a frame.
    void EndFrame();

    size_t KeptCount() const;

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h;
        PictureLook look;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* baked = nullptr;
        bool usedThisFrame = true;
        bool seenBefore = false;  // asked for in an earlier frame
        bool tried = false;       // a texture that could not be made is not tried again
    };

    static bool Plain(const Key& key);
    static bool Large(const PictureLook& look);
    Entry& Used(const Key& key, bool& added);
    // `area` of `texture` mirrored and tinted as `look` says but at its own size, with the part
    // of the texture it is in; the atlas itself when there is nothing to mirror or tint.
    std::pair<SDL_Texture*, SDL_Rect> Unsized(SDL_Texture& texture, const SDL_Rect& area,
                                              const PictureLook& look);
    bool MakeScratch();
    SDL_Texture* Make(const Key& key);

    SDL_Renderer& _renderer;
    std::map<Key, Entry> _entries;
    SDL_Texture* _scratch = nullptr;
};
