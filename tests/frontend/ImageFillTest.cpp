// Filled images show exactly their fill amount of the image, starting at their origin.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include "frontend/ImageFill.h"

namespace {
// Shoelace area of a polygon; the fill shapes are simple polygons.
float Area(const std::vector<Vector2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

bool Contains(const std::vector<Vector2>& polygon, Vector2 point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;             // a radial fill sweeps its amount of a turn, not of the area
    Vector2 shown, hidden;  // a point inside the fill and one outside it
};

class FillShape : public testing::TestWithParam<FillCase> {};

TEST_P(FillShape, CoversTheAmountFromItsOrigin) {
    const FillCase& c = GetParam();
    const auto shape = ImageFill::Shape(c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(Area(shape), c.area, 1e-4f);
    EXPECT_TRUE(Contains(shape, c.shown));
    EXPECT_FALSE(Contains(shape, c.hidden));
}

using M = Image::FillMethod;
INSTANTIATE_TEST_SUITE_P(
    Cases, FillShape,
    testing::Values(
        FillCase{"left", M::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        FillCase{"right", M::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        FillCase{"bottom", M::Vertical, 0, true, 0.6f, 0.6f, {0.5f, 0.1f}, {0.5f, 0.9f}},
        FillCase{"top", M::Vertical, 1, true, 0.6f, 0.6f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        // From the bottom, a clockwise quarter covers the lower left.
        FillCase{"radial_quarter", M::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        FillCase{
            "radial_counter", M::Radial360, 0, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        FillCase{
            "radial_most", M::Radial360, 2, true, 0.9f, 0.909182f, {0.2f, 0.2f}, {0.45f, 0.95f}},
        FillCase{"radial_sliver",
                 M::Radial360,
                 1,
                 true,
                 0.05f,
                 0.040615f,
                 {0.95f, 0.45f},
                 {0.95f, 0.6f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillShape, EmptyAndFullAtTheEnds) {
    EXPECT_TRUE(ImageFill::Shape(M::Radial360, 0, true, 0).empty());
    EXPECT_TRUE(ImageFill::Shape(M::Horizontal, 0, true, -1).empty());
    EXPECT_NEAR(Area(ImageFill::Shape(M::Radial360, 3, false, 7)), 1, 1e-6f);
}
}  // namespace
#endif
