/*
 * Loads an image when its name is first asked for and returns the same texture afterwards; the
 * cache owns the textures, so callers must not destroy them.
 */
#include "frontend/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

TextureCache::~TextureCache() {
    for (auto& [name, texture] : _textures)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::string& textureName) {
    if (auto found = _textures.find(textureName); found != _textures.end()) return found->second;
    const auto path = Resources::Root() / "Textures" / textureName;
    SDL_Texture* texture = IMG_LoadTexture(&_renderer, path.string().c_str());
    // The blend mode stays with the texture, so setting it once at loading is enough.
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        Log::Error("Cannot read the image " + path.string() + ": " + IMG_GetError());
    _textures[textureName] = texture;
    return texture;
}
