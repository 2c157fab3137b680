/*
 * Converts the engine's float colours, vertices and texture regions into the forms SDL takes; Draw
 * and Tint both pass colours through Channel.
 */
#include "frontend/SdlMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

void SdlMesh::Draw(SDL_Renderer& renderer, const Mesh& mesh, SDL_Texture* texture) {
    if (mesh.Empty()) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices)
        vertices.push_back(
            {{v.position.x, v.position.y},
             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
             {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(&renderer, texture, vertices.data(), int(vertices.size()),
                       mesh.indices.data(), int(mesh.indices.size()));
}

// Divides by the texture's size: 64 pixels of a 256 pixel wide texture become 0.25.
Rect SdlMesh::UvRegion(SDL_Texture& texture, const Rect& pixels) {
    int width = 1, height = 1;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    return {pixels.x / float(width), pixels.y / float(height), pixels.width / float(width),
            pixels.height / float(height)};
}

// Clamped first, as a value outside 0..1 would wrap around in the byte; 0.5 gives 127.5, rounded
// to 128.
uint8_t SdlMesh::Channel(float value) {
    return uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

void SdlMesh::Tint(SDL_Texture& texture, Color color) {
    SDL_SetTextureColorMod(&texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(&texture, Channel(color.a));
}
