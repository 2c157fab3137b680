// Pictures kept exactly as they land on the frame: a part of a texture at the pixel size,
// mirroring and tint it is drawn with. The software renderer stretches or tints an image with a
// slow general loop, but blends an unstretched, untinted one with a fast one; a flag ball in
// flight or a label's shadow looks the same for many frames, so the slow loop runs once. A look
// asked for in one frame only (a picture that grows, a colour that fades) is not kept: the caller
// draws it as before, and nothing is made for it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>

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
    SDL_Texture* Make(const Key& key);

    SDL_Renderer& _renderer;
    std::map<Key, Entry> _entries;
};
