// The point-in-ellipse tests the battle area is cut with.
#include <gtest/gtest.h>

#include "worldmap/model/ElipsHelp.h"

using Tamber::ProceduralLevels::ElipsHelp;

namespace {

// Tries points against the ellipse that fills a rectangle, and against a circle given by its
// diameter. The table rows share one box, so a row differs from the others only in its point; two
// plain tests then cover boxes without area and the circle form.
struct EllipseCase {
    const char* name;
    Vector3 point;
    bool inside;
};

// An ellipse 2 wide and 4 tall centred at (1, 2), filling the rectangle from (0, 0).
constexpr Rect c_box{0, 0, 2, 4};

class EllipseCheck : public testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseCheck, FillsTheRectangle) {
    EXPECT_EQ(ElipsHelp::CheckPoint(GetParam().point, c_box), GetParam().inside);
}

// The box's centre is (1, 2) with half-sizes 1 and 2. The corner (2, 4) gives 1 + 1 = 2, above the
// limit of 1, while (1, 3.9) lies 1.9 up and still fits.
INSTANTIATE_TEST_SUITE_P(Cases, EllipseCheck,
                         testing::Values(EllipseCase{"centre", {1, 2}, true},
                                         EllipseCase{"on_the_side", {2, 2}, true},
                                         EllipseCase{"on_the_top", {1, 4}, true},
                                         EllipseCase{"past_the_side", {2.01f, 2}, false},
                                         EllipseCase{"rectangle_corner", {2, 4}, false},
                                         EllipseCase{"tall_axis_reaches_farther", {1, 3.9f}, true},
                                         EllipseCase{"depth_ignored", {1, 2, 50}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One zero side is enough: (1, 1.5) is the exact centre of the second box, yet it is not held.
TEST(Ellipse, ZeroSizeHoldsNothing) {
    EXPECT_FALSE(ElipsHelp::CheckPoint({1, 1}, Rect{1, 1, 0, 0}));
    EXPECT_FALSE(ElipsHelp::CheckPoint({1, 1.5f}, Rect{1, 1, 0, 1}));
}

// The last argument 2 means a radius of 1, edge included. The point (5.8, 5.8) is about 1.13 away,
// so it falls outside.
TEST(Ellipse, CircleVariantTakesTheFullDiameter) {
    EXPECT_TRUE(ElipsHelp::CheckPointElips(5, 5, 6, 5, 2));
    EXPECT_TRUE(ElipsHelp::CheckPointElips(5, 5, 5, 4, 2));
    EXPECT_FALSE(ElipsHelp::CheckPointElips(5, 5, 5.8f, 5.8f, 2));
}

}  // namespace
