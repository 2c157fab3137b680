#include "frontend/BackdropCache.h"

#include <SDL.h>

#include "frontend/SdlMesh.h"

BackdropCache::~BackdropCache() {
    if (_texture) SDL_DestroyTexture(_texture);
}

void BackdropCache::Paint(BackdropKey key, const std::function<void()>& paintShapes) {
    // A bare background is cleared faster than it is copied.
    if (key.shapes.empty()) {
        _key = std::move(key);
        _valid = false;
        Clear();
        return;
    }
    if (!_valid || !(key == _key)) {
        _key = std::move(key);
        _valid = Redraw(paintShapes);
        // Without a texture to paint into, the frame is painted as it comes.
        if (!_valid) {
            Clear();
            paintShapes();
            return;
        }
    }
    SDL_RenderCopy(&_renderer, _texture, nullptr, nullptr);
}

bool BackdropCache::Redraw(const std::function<void()>& paintShapes) {
    if (!MakeTexture()) return false;
    SDL_Texture* const target = SDL_GetRenderTarget(&_renderer);
    if (SDL_SetRenderTarget(&_renderer, _texture) != 0) return false;
    Clear();
    paintShapes();
    SDL_SetRenderTarget(&_renderer, target);
    return true;
}

// A texture of the frame's size in the renderer's own pixel format, so the copy is a plain one.
bool BackdropCache::MakeTexture() {
    int width = 0, height = 0;
    if (_texture) SDL_QueryTexture(_texture, nullptr, nullptr, &width, &height);
    if (_texture && width == _key.width && height == _key.height) return true;
    if (_texture) SDL_DestroyTexture(_texture);
    SDL_RendererInfo info;
    const Uint32 format = SDL_GetRendererInfo(&_renderer, &info) == 0 && info.num_texture_formats
                              ? info.texture_formats[0]
                              : SDL_PIXELFORMAT_ARGB8888;
    _texture =
        SDL_CreateTexture(&_renderer, format, SDL_TEXTUREACCESS_TARGET, _key.width, _key.height);
    if (_texture) SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    return _texture != nullptr;
}

void BackdropCache::Clear() {
    const Color c = _key.background;
    SDL_SetRenderDrawColor(&_renderer, SdlMesh::Channel(c.r), SdlMesh::Channel(c.g),
                           SdlMesh::Channel(c.b), 255);
    SDL_RenderClear(&_renderer);
}
