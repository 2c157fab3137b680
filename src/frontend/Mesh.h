// Triangles for the painters, in the window's pixels (origin at the top left, y down), with a
// colour per vertex and texture coordinates (0..1 over the whole texture).
#pragma once

#include <vector>

#include "platform/core/Math.h"

struct MeshVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three a triangle

    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
                 const MeshVertex& d);
    bool Empty() const { return indices.empty(); }
};
