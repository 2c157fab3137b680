// The world's draw order: sorting layer, order in layer, creation; groups draw as one item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Two triangles sharing a diagonal make a square from -1 to 1 on both axes. The bounds test
// depends on this size.
const SpritePtr c_square =
    Sprite::MakePolygon("square", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {0, 1, 2, 0, 2, 3});
}  // namespace

class RenderQueueTest : public EngineFixture {
protected:
    // "Default" is not listed yet can be used by name, and it sorts below the layers added here,
    // which follow in the order given.
    RenderQueueTest() { engine.GetSortingLayers().Configure({"MainBall", "Top"}); }

    // Sprites that tie on layer and order are drawn in creation order, so the order of these calls
    // is part of each test. Without a parent the object stands on its own; under a group's object
    // it is drawn as part of the group.
    SpriteRenderer& MakeSprite(const std::string& name, const char* layer, int order,
                               SceneObject* parent = nullptr) {
        auto& renderer = scene().CreateObject(name, parent).AddComponent<SpriteRenderer>();
        renderer.sprite = c_square;
        renderer.SetSortingLayerName(layer);
        renderer.sortingOrder = order;
        return renderer;
    }

    SortingGroup& MakeGroup(const std::string& name, const char* layer, int order) {
        auto& group = scene().CreateObject(name).AddComponent<SortingGroup>();
        group.SetSortingLayerName(layer);
        group.sortingOrder = order;
        return group;
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        // Collect() already returns the items in draw order, so the names are just read off. An
        // item is either a sprite or a line; std::get would throw for any other kind.
        for (const Drawable& d : RenderQueue::Collect(engine)) {
            if (const auto* s = std::get_if<SpriteDrawable>(&d.item))
                names.push_back(s->renderer->Name());
            else
                names.push_back(std::get<LineDrawable>(d.item).renderer->Name());
        }
        return names;
    }
};

// The layer outweighs the order: "top" has order -100 and still comes last. Within "Default" -5
// goes first, and "later" and "tie", both at 0, keep the order they were made in.
TEST_F(RenderQueueTest, SortsByLayerThenOrderThenCreation) {
    MakeSprite("top", "Top", -100);
    MakeSprite("ball", "MainBall", 5);
    MakeSprite("later", "Default", 0);
    MakeSprite("low", "Default", -5);
    MakeSprite("tie", "Default", 0);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"low", "later", "tie", "ball", "top"}));
}

TEST_F(RenderQueueTest, LayerIdOneIsTheFirstAddedLayer) {
    EXPECT_EQ(engine.GetSortingLayers().IdOf("MainBall"), 1);
    SpriteRenderer& province = MakeSprite("province", "Default", 3);
    // Sets the layer by number instead of name; the name read back must follow it.
    province.sortingLayerID = 1;
    EXPECT_EQ(province.SortingLayerName(), "MainBall");
}

TEST_F(RenderQueueTest, UnknownLayerNameIsRefusedAndKeepsTheLayer) {
    SpriteRenderer& s = MakeSprite("s", "Top", 0);
    // The refusal must come before anything is changed, since the sprite has to be on "Top"
    // afterwards.
    EXPECT_THROW(s.SetSortingLayerName("Nowhere"), GameError);
    EXPECT_EQ(s.SortingLayerName(), "Top");
}

TEST_F(RenderQueueTest, GroupDrawsItsChildrenTogetherAtItsOwnPlace) {
    // The group's 11 falls between the province's 10 and the marker's 12. Sorted by itself, the
    // hat on "Top" with order 100 would come after the overlay, and the body on "Default" before
    // the province.
    SortingGroup& ball = MakeGroup("ball", "MainBall", 11);
    MakeSprite("hat", "Top", 100, &ball.GetObject());
    MakeSprite("body", "Default", 0, &ball.GetObject());
    MakeSprite("province", "MainBall", 10);
    MakeSprite("marker", "MainBall", 12);
    MakeSprite("overlay", "Top", 0);
    // Inside the group the children keep their own order; outside, the group is one item.
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"province", "body", "hat", "marker", "overlay"}));
}

TEST_F(RenderQueueTest, DisabledGroupNoLongerHoldsItsChildren) {
    SortingGroup& group = MakeGroup("group", "Top", 0);
    MakeSprite("child", "Default", 0, &group.GetObject());
    MakeSprite("ball", "MainBall", 0);
    // The child is on "Default" but takes the group's place on "Top", above the ball. Once the
    // group is disabled its own layer counts again and it drops below.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"ball", "child"}));
    group.SetEnabled(false);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"child", "ball"}));
}

TEST_F(RenderQueueTest, SkipsHiddenAndEmptyRenderers) {
    // Each of the others is hidden for a single reason, so a wrong name in the result points at
    // the rule that failed. The line has only one point and so no segment to draw.
    MakeSprite("shown", "Default", 0);
    MakeSprite("disabled", "Default", 0).SetEnabled(false);
    MakeSprite("inactive", "Default", 0).GetObject().SetActive(false);
    MakeSprite("transparent", "Default", 0).color = Color::Clear();
    MakeSprite("no sprite", "Default", 0).sprite = nullptr;
    auto& line = scene().CreateObject("one point").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}});
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(RenderQueueTest, NegativeScaleAndFlipMirrorTheSprite) {
    SpriteRenderer& s = MakeSprite("s", "Default", 0);
    s.GetTransform().SetLocalScale({-2, 3, 1});
    s.flipY = true;
    const auto drawn = RenderQueue::Collect(engine);
    ASSERT_EQ(drawn.size(), 1u);
    const auto& item = std::get<SpriteDrawable>(drawn[0].item);
    // The flip joins the scale as a sign: y becomes 3 * -1 = -3, while x keeps its -2. The bounds
    // stay positive in size, from (-2, -3) and 4 by 6, whichever way the sprite is mirrored.
    EXPECT_EQ(item.scale, (Vector2{-2, -3}));
    const Rect bounds = s.WorldBounds();
    EXPECT_EQ(bounds, (Rect{-2, -3, 4, 6}));
}

TEST_F(RenderQueueTest, LineGivesWorldPointsAndMaterialTintedColours) {
    SceneObject& arrow = scene().CreateObject("arrow");
    arrow.GetTransform().SetPosition({10, 0, 0});
    auto& line = arrow.AddComponent<LineRenderer>();
    // The points are now relative to the object at x = 10, so (1, 2) must come out as (11, 2).
    line.useWorldSpace = false;
    line.SetPositions({{0, 0, 0}, {1, 2, 0}});
    line.startColor = {1, 0.5f, 1, 1};
    line.material.color = {0.5f, 1, 1, 0.5f};
    line.material.textureOffset = {0.25f, 0};
    const auto drawn = RenderQueue::Collect(engine);
    ASSERT_EQ(drawn.size(), 1u);
    const auto& item = std::get<LineDrawable>(drawn[0].item);
    EXPECT_EQ(item.points, (std::vector<Vector3>{{10, 0, 0}, {11, 2, 0}}));
    // The line's colour and the material's are multiplied channel by channel, alpha included: 1 *
    // 0.5, 0.5 * 1, 1 * 1 and 1 * 0.5.
    EXPECT_EQ(item.startColor, (Color{0.5f, 0.5f, 1, 0.5f}));
    EXPECT_EQ(item.material.textureOffset, (Vector2{0.25f, 0}));
}
