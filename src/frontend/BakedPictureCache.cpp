/*
 * Keeps pictures already stretched, flipped and tinted, so that drawing them again is a plain
 * blended copy. `Get` serves a look that holds its size from frame to frame, while `PaintResized`
 * serves one whose size is changing, by way of a picture baked at the source's own size. Both draw
 * on the same entries, which `EndFrame` ages: it has to run once after each frame's painting, as
 * it decides what counts as seen before and frees what went unused.
 */
#include "frontend/BakedPictureCache.h"

#include <algorithm>

#include <SDL.h>

#include "frontend/SdlMesh.h"

namespace {
// Larger pictures are few on screen, and keeping them would cost more memory than it saves time.
constexpr int c_maxPixels = 256 * 256;
// The scratch picture a resized one is stretched into: as large as any kept picture's side.
constexpr int c_scratchSize = 256;

// SDL keeps tint, alpha and blend mode on the texture itself, so they are saved before a bake
// changes them and put back for the texture's other users.
struct TextureState {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

TextureState StateOf(SDL_Texture& texture) {
    TextureState state;
    SDL_GetTextureColorMod(&texture, &state.r, &state.g, &state.b);
    SDL_GetTextureAlphaMod(&texture, &state.a);
    SDL_GetTextureBlendMode(&texture, &state.blend);
    return state;
}

void Apply(SDL_Texture& texture, const TextureState& state) {
    SDL_SetTextureColorMod(&texture, state.r, state.g, state.b);
    SDL_SetTextureAlphaMod(&texture, state.a);
    SDL_SetTextureBlendMode(&texture, state.blend);
}
}  // namespace

// The tint is held as converted channels, so tints that convert alike share one kept picture.
PictureLook PictureLook::Of(int width, int height, int flip, Color tint) {
    return {width,
            height,
            flip,
            SdlMesh::Channel(tint.r),
            SdlMesh::Channel(tint.g),
            SdlMesh::Channel(tint.b),
            SdlMesh::Channel(tint.a)};
}

// The source textures serve only as keys and are not freed here. The renderer must still exist at
// this point, since destroying it frees its textures too.
BakedPictureCache::~BakedPictureCache() {
    for (auto& [key, entry] : _entries)
        if (entry.baked) SDL_DestroyTexture(entry.baked);
    if (_scratch) SDL_DestroyTexture(_scratch);
}

// Null tells the caller to draw the source itself. A look asked for in frames 1 and 2 gets null in
// the first and its picture in the second, so one that shows for a single frame costs no bake. The
// cache owns the texture returned.
SDL_Texture* BakedPictureCache::Get(SDL_Texture& texture, const SDL_Rect& area,
                                    const PictureLook& look) {
    const Key key{&texture, area.x, area.y, area.w, area.h, look};
    if (Large(look) || Plain(key)) return nullptr;
    bool added = false;
    Entry& entry = Used(key, added);
    if (added || !entry.seenBefore) return nullptr;
    if (!entry.tried) entry.baked = Make(key);
    // Set even when baking failed, so a failure is not repeated for as long as the entry lives.
    entry.tried = true;
    return entry.baked;
}

bool BakedPictureCache::PaintResized(SDL_Texture& texture, const SDL_Rect& area,
                                     const PictureLook& look, const SDL_Rect& into) {
    // The side limits are needed besides `Large`: 512 by 128 has few enough pixels but would not
    // fit the scratch picture.
    if (look.width > c_scratchSize || look.height > c_scratchSize || Large(look) ||
        into.w != look.width || into.h != look.height)
        return false;
    const auto [picture, part] = Unsized(texture, area, look);
    if (!picture || !MakeScratch()) return false;
    SDL_Texture* const target = SDL_GetRenderTarget(&_renderer);
    if (SDL_SetRenderTarget(&_renderer, _scratch) != 0) return false;
    const SDL_Rect scratch{0, 0, look.width, look.height};
    const TextureState before = StateOf(*picture);
    // Tint and flip are already in the picture, or there are none, so it is copied neutrally.
    // Unblended, it overwrites whatever an earlier picture left in this part of the scratch, which
    // is why nothing is cleared.
    Apply(*picture, {255, 255, 255, 255, SDL_BLENDMODE_NONE});
    SDL_RenderCopy(&_renderer, picture, &part, &scratch);
    Apply(*picture, before);
    SDL_SetRenderTarget(&_renderer, target);
    SDL_RenderCopy(&_renderer, _scratch, &scratch, &into);
    return true;
}

// Made the first time it is asked for: a picture changing size is asked for again next frame.
std::pair<SDL_Texture*, SDL_Rect> BakedPictureCache::Unsized(SDL_Texture& texture,
                                                             const SDL_Rect& area,
                                                             const PictureLook& look) {
    // With the size on screen left out of the key, a 64 by 64 area shown at 70 and then 75 pixels
    // uses one entry, baked once.
    PictureLook own = look;
    own.width = area.w;
    own.height = area.h;
    const Key key{&texture, area.x, area.y, area.w, area.h, own};
    if (Plain(key)) return {&texture, area};
    if (Large(own)) return {nullptr, {}};
    bool added = false;
    Entry& entry = Used(key, added);
    if (!entry.tried) entry.baked = Make(key);
    entry.tried = true;
    return {entry.baked, {0, 0, area.w, area.h}};
}

bool BakedPictureCache::MakeScratch() {
    if (!_scratch)
        _scratch = SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     c_scratchSize, c_scratchSize);
    if (_scratch) SDL_SetTextureBlendMode(_scratch, SDL_BLENDMODE_BLEND);
    return _scratch != nullptr;
}

BakedPictureCache::Entry& BakedPictureCache::Used(const Key& key, bool& added) {
    auto [found, isNew] = _entries.try_emplace(key);
    added = isNew;
    found->second.usedThisFrame = true;
    return found->second;
}

// An entry survives only if it was asked for since the last call. One missed frame drops it along
// with its texture, and the look starts over as unseen.
void BakedPictureCache::EndFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        Entry& entry = it->second;
        if (entry.usedThisFrame) {
            entry.usedThisFrame = false;
            entry.seenBefore = true;
            ++it;
            continue;
        }
        if (entry.baked) SDL_DestroyTexture(entry.baked);
        it = _entries.erase(it);
    }
}

size_t BakedPictureCache::KeptCount() const {
    return size_t(std::count_if(_entries.begin(), _entries.end(),
                                [](const auto& entry) { return entry.second.baked != nullptr; }));
}

// Empty and negative sizes count as large too, so no texture is ever requested for them. Exactly
// 256 by 256 is still kept.
bool BakedPictureCache::Large(const PictureLook& look) {
    return look.width <= 0 || look.height <= 0 || look.width * look.height > c_maxPixels;
}

// Already copied by the fast loop: the same size, the right way round, untinted.
bool BakedPictureCache::Plain(const Key& key) {
    const PictureLook& look = key.look;
    return look.width == key.w && look.height == key.h && look.flip == 0 &&
           PictureLook{look.width, look.height} == look;
}

// The picture is copied into a transparent texture unblended, tint and all, so a later blended
// copy of it puts the pixels on the frame that the stretched, tinted copy would.
SDL_Texture* BakedPictureCache::Make(const Key& key) {
    SDL_Texture* baked =
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          key.look.width, key.look.height);
    if (!baked) return nullptr;
    SDL_Texture* const target = SDL_GetRenderTarget(&_renderer);
    if (SDL_SetRenderTarget(&_renderer, baked) != 0) {
        SDL_DestroyTexture(baked);
        return nullptr;
    }
    // The draw colour belongs to the renderer, so the caller's is put back after clearing.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(&_renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 0);
    SDL_RenderClear(&_renderer);
    SDL_SetRenderDrawColor(&_renderer, r, g, b, a);
    const TextureState before = StateOf(*key.texture);
    const PictureLook& look = key.look;
    // Blending here would apply alpha twice: a channel of 200 at half alpha would be stored as 100
    // and reach the frame as 50.
    Apply(*key.texture, {look.r, look.g, look.b, look.a, SDL_BLENDMODE_NONE});
    const SDL_Rect area{key.x, key.y, key.w, key.h};
    SDL_RenderCopyEx(&_renderer, key.texture, &area, nullptr, 0, nullptr,
                     SDL_RendererFlip(look.flip));
    Apply(*key.texture, before);
    SDL_SetRenderTarget(&_renderer, target);
    SDL_SetTextureBlendMode(baked, SDL_BLENDMODE_BLEND);
    return baked;
}
