// The outline of a filled polygon given as triangles: its boundary edges (those of one triangle
// only) chained into closed rings of vertex indices. The world painter fills provinces row by row
// inside these rings and draws them as the provinces' borders; made once per shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PolygonOutline {
    std::vector<std::vector<uint32_t>> rings;

    // Triangle indices at or past `vertexCount` and a last incomplete triangle are ignored.
    static PolygonOutline Of(const std::vector<uint32_t>& triangles, size_t vertexCount);
};
