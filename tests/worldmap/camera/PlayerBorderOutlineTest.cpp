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
    const Province* Square(float x, float y) {
        SceneObject& object = scene().CreateObject("Square");
        object.GetTransform().SetPosition({x, y, 0});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::MakePolygon("square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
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

}  // namespace
