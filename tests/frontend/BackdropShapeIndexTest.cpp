// The map's provinces found by place: a query gives every shape whose bounds, as the shape is
// placed, scaled and turned, meet the area, each once and in draw order, and a shape that moves
// is found where it went.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include <vector>

#include "frontend/BackdropShapeIndex.h"
#include "platform/render/Sprite.h"

namespace {
// A unit square about its pivot, -0.5 to 0.5 each way.
SpritePtr Square() {
    return Sprite::MakePolygon("Province",
                               {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
                               {0, 1, 2, 0, 2, 3});
}

struct QueryCase {
    const char* name;
    Rect area;
    std::vector<uint32_t> want;
};

class BackdropShapeIndexQuery : public testing::TestWithParam<QueryCase> {
protected:
    BackdropShapeIndexQuery() {
        // 0: at the origin; 1: far right, three times as large; 2: turned by 45 degrees, so its
        // corners reach 0.707 from its centre; 3: wide, over many cells.
        _shapes = {Shape({0, 0}, 0, {1, 1}), Shape({40, 0}, 0, {3, 3}), Shape({10, 10}, 45, {1, 1}),
                   Shape({20, -20}, 0, {30, 2})};
        _index.Update(_shapes);
    }

    BackdropKey::Shape Shape(Vector2 at, float angle, Vector2 scale) {
        return {_square.get(), {at.x, at.y, 0}, angle, scale, Color(1, 0, 0), false};
    }

    SpritePtr _square = Square();
    std::vector<BackdropKey::Shape> _shapes;
    BackdropShapeIndex _index;
};

TEST_P(BackdropShapeIndexQuery, FindsTheShapesMeetingTheArea) {
    EXPECT_EQ(_index.Meeting(GetParam().area), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, BackdropShapeIndexQuery,
    testing::Values(QueryCase{"OverOne", {-0.2f, -0.2f, 0.4f, 0.4f}, {0}},
                    QueryCase{"BesideAll", {2, 2, 3, 3}, {}},
                    QueryCase{"ReachingTheLargeOnesEdge", {38.7f, 1.4f, 0.2f, 0.2f}, {1}},
                    QueryCase{"AtTheTurnedOnesCorner", {10.6f, 9.9f, 0.1f, 0.2f}, {2}},
                    QueryCase{"InsideTheWideOne", {6, -20.5f, 1, 1}, {3}},
                    QueryCase{"OverAllInDrawOrder", {-10, -30, 60, 50}, {0, 1, 2, 3}},
                    QueryCase{"FarOutside", {500, 500, 1, 1}, {}}),
    [](const testing::TestParamInfo<QueryCase>& info) { return info.param.name; });

TEST_F(BackdropShapeIndexQuery, AShapeThatMovesIsFoundWhereItWent) {
    const Rect origin{-0.2f, -0.2f, 0.4f, 0.4f}, there{29.8f, 29.8f, 0.4f, 0.4f};
    _shapes[0].position = {30, 30, 0};
    _index.Update(_shapes);
    EXPECT_EQ(_index.Meeting(origin), std::vector<uint32_t>{});
    EXPECT_EQ(_index.Meeting(there), std::vector<uint32_t>{0});
}
}  // namespace
#endif
