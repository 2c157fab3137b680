/*
 * Appends a quad as triangles a-b-c and a-c-d over four shared vertices; after 4 existing vertices
 * the indices are 4, 5, 6, 4, 6, 7.
 */
#include "frontend/Mesh.h"

void Mesh::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
                   const MeshVertex& d) {
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}
