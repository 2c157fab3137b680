// Provinces are filled row by row inside the outline recovered from their triangles: the outline
// has one ring per boundary (holes included), and the runs cover each pixel whose centre is
// inside, so two shapes that share an edge neither overlap nor leave a gap between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/PolygonOutline.h"
#include "frontend/ScanlineFill.h"

namespace {
// A square of side 6 at the origin with a square hole of side 2 in its middle, as ear clipping
// makes it: eight triangles between the two rings.
const std::vector<Vector2> c_frame{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {2, 2}, {4, 2}, {4, 4}, {2, 4}};
const std::vector<uint32_t> c_frameTriangles{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                             2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

std::vector<Vector2> Rectangle(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}
const std::vector<uint32_t> c_rectangleTriangles{0, 1, 2, 0, 2, 3};

std::vector<PixelRun> Fill(const std::vector<Vector2>& points,
                           const std::vector<uint32_t>& triangles, int width = 10,
                           int height = 10) {
    std::vector<PixelRun> runs;
    ScanlineFill().Fill(points, PolygonOutline::Of(triangles, points.size()), width, height, runs);
    return runs;
}

TEST(PolygonOutline, HasOneRingPerBoundaryAndSkipsBadIndices) {
    EXPECT_EQ(PolygonOutline::Of(c_rectangleTriangles, 4).rings.size(), 1u);
    EXPECT_EQ(PolygonOutline::Of(c_rectangleTriangles, 4).rings[0].size(), 4u);
    const PolygonOutline frame = PolygonOutline::Of(c_frameTriangles, c_frame.size());
    ASSERT_EQ(frame.rings.size(), 2u);
    EXPECT_EQ(frame.rings[0].size() + frame.rings[1].size(), 8u);
    // A triangle naming a vertex that does not exist, and a last incomplete one.
    std::vector<uint32_t> broken = c_rectangleTriangles;
    broken.insert(broken.end(), {0, 2, 9, 1, 2});
    EXPECT_EQ(PolygonOutline::Of(broken, 4).rings,
              PolygonOutline::Of(c_rectangleTriangles, 4).rings);
}

TEST(ScanlineFill, FillsEveryPixelWhoseCentreIsInside) {
    EXPECT_EQ(Fill(Rectangle(1, 1, 5, 3), c_rectangleTriangles),
              (std::vector<PixelRun>{{1, 1, 4}, {1, 2, 4}}));
    // Edges through pixel centres: [1.5, 3.5) holds the centres 1.5 and 2.5.
    EXPECT_EQ(Fill(Rectangle(1.5f, 1.5f, 3.5f, 2.4f), c_rectangleTriangles),
              (std::vector<PixelRun>{{1, 1, 2}}));
}

TEST(ScanlineFill, LeavesTheHoleOut) {
    const std::vector<PixelRun> runs = Fill(c_frame, c_frameTriangles);
    ASSERT_EQ(runs.size(), 8u);  // rows 0, 1, 4 and 5 whole; rows 2 and 3 in two runs
    EXPECT_EQ(runs[2], (PixelRun{0, 2, 2}));
    EXPECT_EQ(runs[3], (PixelRun{4, 2, 2}));
}

TEST(ScanlineFill, KeepsToThePicture) {
    EXPECT_EQ(Fill(Rectangle(-3, -2, 2, 1), c_rectangleTriangles, 4, 4),
              (std::vector<PixelRun>{{0, 0, 2}}));
    EXPECT_TRUE(Fill(Rectangle(5, 5, 8, 8), c_rectangleTriangles, 4, 4).empty());
}

TEST(ScanlineFill, ShapesSharingAnEdgeNeitherOverlapNorLeaveAGap) {
    // Two triangles of a slanted quad, filled as separate shapes.
    const std::vector<Vector2> left{{0, 0}, {4.3f, 0}, {2.7f, 8}, {0, 8}};
    const std::vector<Vector2> right{{4.3f, 0}, {9, 0}, {9, 8}, {2.7f, 8}};
    const std::vector<PixelRun> a = Fill(left, c_rectangleTriangles);
    const std::vector<PixelRun> b = Fill(right, c_rectangleTriangles);
    ASSERT_EQ(a.size(), 8u);
    ASSERT_EQ(b.size(), 8u);
    for (size_t row = 0; row < 8; ++row) {
        EXPECT_EQ(a[row].x + a[row].width, b[row].x) << "row " << row;
        EXPECT_EQ(b[row].x + b[row].width, 9) << "row " << row;
    }
}
}  // namespace
