// Fills a polygon's outline rings (in the window's pixels, y down) as runs of whole pixels, row by
// row, by the even-odd rule: a pixel is filled when its centre is inside. The software renderer
// paints runs far faster than long thin triangles, and every pixel is painted once.
#pragma once

#include <vector>

#include "platform/render/PolygonOutline.h"
#include "platform/core/Math.h"

struct PixelRun {
    int x, y, width;
    bool operator==(const PixelRun&) const = default;
};

class ScanlineFill {
public:
    // Appends the runs of the polygon inside a `width` by `height` picture to `runs`.
    void Fill(const std::vector<Vector2>& points, const PolygonOutline& outline, int width,
              int height, std::vector<PixelRun>& runs);

private:
    struct Crossing {
        int firstRow, endRow;  // the rows whose centres the edge crosses
        float x, dxPerRow;     // at the first row's centre
    };

    void AddEdges(const std::vector<Vector2>& points, const PolygonOutline& outline, int height);
    void Row(int y, int width, std::vector<PixelRun>& runs);

    // Kept between calls so filling a shape allocates nothing once the buffers have grown.
    std::vector<Crossing> _edges;
    std::vector<size_t> _active;
    std::vector<float> _xs;
};
