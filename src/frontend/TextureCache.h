// The images the painters draw from, loaded once per renderer: the atlas PNGs by the texture
// name their sprites carry, found in the assets' Textures folder.
#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and one logged error per name) when the image cannot be read.
    SDL_Texture* Get(const std::string& textureName);

private:
    SDL_Renderer& _renderer;
    std::map<std::string, SDL_Texture*> _textures;  // null: failed once, not tried again
};
