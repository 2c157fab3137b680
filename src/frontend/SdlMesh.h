// Hands a Mesh to SDL's geometry drawing, with or without a texture.
#pragma once

#include <cstdint>

#include "frontend/Mesh.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

class SdlMesh {
public:
    static void Draw(SDL_Renderer& renderer, const Mesh& mesh, SDL_Texture* texture);
    // The uv area (0..1) of a region given in texture pixels from the top left.
    static Rect UvRegion(SDL_Texture& texture, const Rect& pixels);
    // A colour channel (0..1) as SDL's byte.
    static uint8_t Channel(float value);
    // The colour and alpha every copy of the texture is multiplied by.
    static void Tint(SDL_Texture& texture, Color color);
};
