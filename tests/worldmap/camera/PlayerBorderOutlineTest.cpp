// The player's border: the edges of the country's provinces that no two of them share, chained
// into lines.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/EngineFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/PlayerBorderOutline.h"
#include "worldmap/model/Province.h"

namespace {

class PlayerBorder : public EngineFixture {
protected:
    // A unit square province with its lower left corner at (x, y).
    const Province* Square(float x, float y) { return Box(x, y, 1); }

    // A province `width` wide and one tall with its lower left corner at (x, y).
    const Province* Box(float x, float y, float width) {
        SceneObject& object = scene().CreateObject("Box");
        object.GetTransform().SetPosition({x, y, 0});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::MakePolygon("box", {{0, 0}, {width, 0}, {width, 1}, {0, 1}},
                                              {0, 1, 2, 0, 2, 3});
        auto province = std::make_shared<Province>();
        province->ProvinceObject = &object;
        province->ProvinceSprite = &renderer;
        _provinces.push_back(province);
        return province.get();
    }

    static size_t Edges(const std::vector<std::vector<Vector2>>& lines) {
        size_t edges = 0;
        for (const auto& line : lines) edges += line.size() - 1;
        return edges;
    }

    // Whether a point of the lines lies strictly inside the box from `low` to `high`.
    static bool AnyPointInside(const std::vector<std::vector<Vector2>>& lines, Vector2 low,
                               Vector2 high) {
        for (const auto& line : lines)
            for (Vector2 p : line)
                if (p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y) return true;
        return false;
    }

    std::vector<std::shared_ptr<Province>> _provinces;
};

TEST_F(PlayerBorder, TwoNeighboursShareNoBorderLine) {
    const auto lines = PlayerBorderOutline::BorderOf({Square(0, 0), Square(1, 0)});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Edges(lines), 6u) << "the rectangle's six outer edges, not the shared one";
    EXPECT_EQ(lines[0].front(), lines[0].back()) << "the line closes around the country";
}

TEST_F(PlayerBorder, ProvincesApartGetALineEach) {
    const auto lines = PlayerBorderOutline::BorderOf({Square(0, 0), Square(5, 0)});
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(Edges(lines), 8u);
}

// A wide province over two small ones: its lower edge has no point where the two meet.
TEST_F(PlayerBorder, ATJunctionLeavesNoDashInsideTheCountry) {
    const auto lines = PlayerBorderOutline::BorderOf({Box(0, 1, 2), Square(0, 0), Square(1, 0)});
    ASSERT_EQ(lines.size(), 1u) << "one line around the country, no stray dash inside it";
    EXPECT_EQ(Edges(lines), 7u) << "the square's outline: the long top edge and six unit edges";
    EXPECT_FALSE(AnyPointInside(lines, {0, 0}, {2, 2}));
}

// Only one of the two small provinces is the player's: the wide one's edge over the other stays
// border, the part over the player's goes.
TEST_F(PlayerBorder, ATJunctionKeepsTheEdgeOverAForeignProvince) {
    const auto lines = PlayerBorderOutline::BorderOf({Box(0, 1, 2), Square(0, 0)});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Edges(lines), 7u)
        << "the wide one's three outer edges and the cut piece of its lower "
           "edge, and three edges of the small one";
}

// The map file rounds shared points: neighbours a hair apart, on both sides of a rounding step,
// still share their edge.
TEST_F(PlayerBorder, PointsWithinTheToleranceAreOnePoint) {
    const auto lines = PlayerBorderOutline::BorderOf({Square(0.5004f, 0), Square(1.5011f, 0)});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Edges(lines), 6u);
}

}  // namespace
