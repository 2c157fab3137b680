// Lines become strips as wide as the line; a textured line repeats its atlas region along the
// length and is cut wherever the texture wraps, so no quad ever spans two repeats.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include "frontend/LineMesh.h"

namespace {
constexpr float c_pixelsPerUnit = 100;
const Rect c_region{0.25f, 0.5f, 0.5f, 0.25f};  // uv of the texture's atlas region

LineDrawable Line(std::vector<Vector3> points, const char* texture, bool tile, float offset = 0,
                  float scale = 1) {
    LineDrawable line{};
    line.points = std::move(points);
    line.startWidth = 0.2f;
    line.endWidth = 0.4f;
    line.startColor = line.endColor = Color::White();
    line.material.texture = texture;
    line.material.textureOffset = {offset, 0};
    line.material.textureScale = {scale, 1};
    line.tile = tile;
    return line;
}

Mesh Build(const LineDrawable& line) {
    return LineMesh::Build(
        line,
        [](Vector3 w) {
            return Vector2{w.x * c_pixelsPerUnit, -w.y * c_pixelsPerUnit};
        },
        c_pixelsPerUnit, c_region);
}

struct StripCase {
    const char* name;
    LineDrawable line;
    size_t quads;
};

class LineStrip : public testing::TestWithParam<StripCase> {};

TEST_P(LineStrip, CutsAtEveryWrapAndStaysInTheRegion) {
    const Mesh mesh = Build(GetParam().line);
    ASSERT_EQ(mesh.indices.size(), GetParam().quads * 6);
    for (size_t q = 0; q < GetParam().quads; ++q) {
        // A quad's u runs forward inside one repeat: from its start edge to its end edge.
        const MeshVertex& start = mesh.vertices[q * 4];
        const MeshVertex& end = mesh.vertices[q * 4 + 1];
        EXPECT_GE(start.uv.x, c_region.xMin() - 1e-5f);
        EXPECT_LE(end.uv.x, c_region.xMax() + 1e-5f);
        EXPECT_LE(start.uv.x, end.uv.x + 1e-5f);
        EXPECT_FLOAT_EQ(start.uv.y, c_region.yMin());
        EXPECT_FLOAT_EQ(mesh.vertices[q * 4 + 3].uv.y, c_region.yMax());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineStrip,
    testing::Values(StripCase{"plain_line_one_quad_a_segment",
                              Line({{0, 0}, {3, 0}, {3, 2}}, "", true), 2},
                    StripCase{"stretched_once", Line({{0, 0}, {3, 0}}, "arrow", false), 1},
                    StripCase{"tiled_per_unit", Line({{0, 0}, {3, 0}}, "arrow", true), 3},
                    StripCase{"tiled_and_scrolled", Line({{0, 0}, {3, 0}}, "arrow", true, 0.5f), 4},
                    StripCase{"tiled_across_a_corner",
                              Line({{0, 0}, {1.5f, 0}, {1.5f, 1.5f}}, "arrow", true), 4},
                    StripCase{"stretched_twice", Line({{0, 0}, {1, 0}}, "arrow", false, 0, 2), 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineStrip, WidthRunsFromStartToEndInPixels) {
    const Mesh mesh = Build(Line({{0, 0}, {2, 0}}, "", false));
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(Vector2::Distance(mesh.vertices[0].position, mesh.vertices[3].position), 20, 1e-3f);
    EXPECT_NEAR(Vector2::Distance(mesh.vertices[1].position, mesh.vertices[2].position), 40, 1e-3f);
}

// The threat arrows turn their texture over by a negative scale across the line.
TEST(LineStrip, NegativeScaleAcrossTurnsTheTextureOver) {
    LineDrawable line = Line({{0, 0}, {2, 0}}, "arrow", false);
    line.material.textureScale = {1, -1};
    const Mesh mesh = Build(line);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, c_region.yMax());
    EXPECT_FLOAT_EQ(mesh.vertices[3].uv.y, c_region.yMin());
}

TEST(LineStrip, NothingForLessThanTwoDistinctPoints) {
    EXPECT_TRUE(Build(Line({{1, 1}}, "", false)).Empty());
    EXPECT_TRUE(Build(Line({{1, 1}, {1, 1}}, "arrow", true)).Empty());
}
}  // namespace
#endif
