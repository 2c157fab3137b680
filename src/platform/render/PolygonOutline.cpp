/*
 * Turns a triangle list into rings in two steps. First the edges are counted and those used by one
 * triangle are kept, then the walker chains these through shared vertices until each edge is
 * consumed. A ring lists its start vertex once, without repeating it at the end.
 */
#include "platform/render/PolygonOutline.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {
using Edge = std::pair<uint32_t, uint32_t>;  // lower index first

Edge Undirected(uint32_t a, uint32_t b) {
    // Neighbouring triangles may name a shared edge in opposite directions; (5, 2) and (2, 5) must
    // both count as (2, 5).
    return a < b ? Edge{a, b} : Edge{b, a};
}

// Edges in the order they were first met, with the number of triangles that use each.
std::vector<Edge> BoundaryEdges(const std::vector<uint32_t>& triangles, size_t vertexCount) {
    std::map<Edge, int> uses;
    std::vector<Edge> order;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        for (const Edge& e : {Undirected(a, b), Undirected(b, c), Undirected(c, a)})
            if (uses[e]++ == 0) order.push_back(e);
    }
    // Triangles 0 1 2 and 0 2 3 use edge (0, 2) twice, so it goes and the four outer sides stay.
    std::erase_if(order, [&](const Edge& e) { return uses[e] != 1; });
    return order;
}

// Walks each loop of edges once; where two loops touch at a corner they may be walked as one,
// which fills and outlines the same.
class RingWalker {
public:
    explicit RingWalker(std::vector<Edge> edges) : _edges(std::move(edges)), _used(_edges.size()) {
        for (size_t i = 0; i < _edges.size(); ++i) {
            _at[_edges[i].first].push_back(i);
            _at[_edges[i].second].push_back(i);
        }
    }

    std::vector<std::vector<uint32_t>> Rings() {
        std::vector<std::vector<uint32_t>> rings;
        for (size_t i = 0; i < _edges.size(); ++i)
            if (!_used[i]) rings.push_back(Walk(i));
        return rings;
    }

private:
    std::vector<uint32_t> Walk(size_t first) {
        _used[first] = true;
        const uint32_t start = _edges[first].first;
        std::vector<uint32_t> ring{start};
        // Edges (0,1), (1,2), (2,3), (0,3) start at 0, pass 1, 2 and 3, and stop when the last
        // edge leads back to 0, giving ring 0 1 2 3.
        for (uint32_t at = _edges[first].second; at != start;) {
            ring.push_back(at);
            const auto next = NextEdge(at);
            // A chain that runs out of unused edges before reaching its start is kept as far as it
            // got.
            if (!next) break;
            _used[*next] = true;
            at = _edges[*next].first == at ? _edges[*next].second : _edges[*next].first;
        }
        return ring;
    }

    std::optional<size_t> NextEdge(uint32_t vertex) const {
        // The look-up cannot throw, because each vertex walked to is an end of an edge the
        // constructor registered.
        for (size_t e : _at.at(vertex))
            if (!_used[e]) return e;
        return std::nullopt;
    }

    // Must stay declared before _used, whose size is read from it during construction.
    std::vector<Edge> _edges;
    std::vector<bool> _used;
    std::unordered_map<uint32_t, std::vector<size_t>> _at;
};
}  // namespace

PolygonOutline PolygonOutline::Of(const std::vector<uint32_t>& triangles, size_t vertexCount) {
    return {RingWalker(BoundaryEdges(triangles, vertexCount)).Rings()};
}
