#include "frontend/ScanlineFill.h"

#include <algorithm>
#include <cmath>

void ScanlineFill::Fill(const std::vector<Vector2>& points, const PolygonOutline& outline,
                        int width, int height, std::vector<PixelRun>& runs) {
    AddEdges(points, outline, height);
    if (_edges.empty()) return;
    std::sort(_edges.begin(), _edges.end(),
              [](const Crossing& a, const Crossing& b) { return a.firstRow < b.firstRow; });
    _active.clear();
    size_t next = 0;
    for (int y = _edges.front().firstRow; y < height && (next < _edges.size() || !_active.empty());
         ++y) {
        for (; next < _edges.size() && _edges[next].firstRow == y; ++next) _active.push_back(next);
        std::erase_if(_active, [&](size_t e) { return _edges[e].endRow <= y; });
        Row(y, width, runs);
    }
}

// Each edge of each ring that crosses a row centre inside the picture, clipped to its rows.
void ScanlineFill::AddEdges(const std::vector<Vector2>& points, const PolygonOutline& outline,
                            int height) {
    _edges.clear();
    for (const std::vector<uint32_t>& ring : outline.rings)
        for (size_t i = 0; i < ring.size(); ++i) {
            Vector2 a = points[ring[i]], b = points[ring[(i + 1) % ring.size()]];
            if (a.y > b.y) std::swap(a, b);
            // Row y's centre is at y + 0.5; an edge owns the centres in [a.y, b.y).
            const int first = std::max(0, int(std::ceil(a.y - 0.5f)));
            const int end = std::min(height, int(std::ceil(b.y - 0.5f)));
            if (first >= end) continue;
            const float slope = (b.x - a.x) / (b.y - a.y);
            _edges.push_back({first, end, a.x + (float(first) + 0.5f - a.y) * slope, slope});
        }
}

void ScanlineFill::Row(int y, int width, std::vector<PixelRun>& runs) {
    _xs.clear();
    for (size_t e : _active) {
        Crossing& edge = _edges[e];
        _xs.push_back(edge.x);
        edge.x += edge.dxPerRow;
    }
    std::sort(_xs.begin(), _xs.end());
    for (size_t i = 0; i + 1 < _xs.size(); i += 2) {
        // Pixel x is inside when its centre x + 0.5 lies in [left, right).
        const int left = std::max(0, int(std::ceil(_xs[i] - 0.5f)));
        const int right = std::min(width, int(std::ceil(_xs[i + 1] - 0.5f)));
        if (left < right) runs.push_back({left, y, right - left});
    }
}
