// Labels that live in the world (a battle node's count): which texts are drawn with the world and
// where they fall among its sprites.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include "frontend/WorldTextQueue.h"
#include "platform/core/EngineFixture.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {
// Builds a small scene, runs one frame, then collects the sprites with RenderQueue and passes them
// to WorldTextQueue, which returns the texts to draw, each with a sort key. DrawnBefore turns that
// key into a place among the sprites. Texts and renderers are compared by address, so the tests
// see which component was picked and not just an equal one.
class WorldTextQueueTest : public EngineFixture {
protected:
    SpriteRenderer& Picture(SceneObject& object, int order) {
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::MakePolygon("square", {{0, 0}, {1, 0}, {1, 1}}, {0, 1, 2});
        renderer.sortingOrder = order;
        return renderer;
    }
    Text& Label(SceneObject& parent, const char* text) {
        Text& label = scene().CreateObject("Label", &parent).AddComponent<Text>();
        label.SetText(text);
        return label;
    }
    // The drawables' positions of the render queue that come before `text`'s key.
    size_t DrawnBefore(const WorldTextDrawable& text, const std::vector<Drawable>& drawables) {
        // The scan stops at the first key that is not lower, so the count is the text's place only
        // while the drawables are sorted by key.
        size_t before = 0;
        while (before < drawables.size() && drawables[before].key < text.key) ++before;
        return before;
    }
};

// Sorted by order the pictures are body 1, unit 4, marker 6 and banner 8. The label belongs after
// 6, the highest in its own node, although the unit of another object lies between the node's two
// pictures.
TEST_F(WorldTextQueueTest, ALabelIsDrawnJustOverItsHoldersTopPicture) {
    SceneObject& node = scene().CreateObject("Node");
    Picture(scene().CreateObject("Body", &node), 1);
    const SpriteRenderer& marker = Picture(scene().CreateObject("Marker", &node), 6);
    const Text& count = Label(node, "12");
    Picture(scene().CreateObject("Unit"), 4);
    Picture(scene().CreateObject("Banner"), 8);
    Frames(1);

    const std::vector<Drawable> drawables = RenderQueue::Collect(engine);
    const std::vector<WorldTextDrawable> texts = WorldTextQueue::Collect(engine, drawables);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, &count);
    // Over the body, the unit and the marker, under the banner of a higher order.
    const size_t before = DrawnBefore(texts[0], drawables);
    // An assertion that stops the test, because the next line indexes with before - 1.
    ASSERT_EQ(before, 3u);
    EXPECT_EQ(std::get<SpriteDrawable>(drawables[before - 1].item).renderer, &marker);
}

TEST_F(WorldTextQueueTest, CanvasTextsHiddenAndEmptyLabelsStayOutAndABareLabelTopsTheWorld) {
    UiBuilder hud = UiBuilder::MakeCanvas(scene(), "HUD");
    Label(hud.Object(), "on the canvas");
    SceneObject& hidden = scene().CreateObject("Hidden");
    Label(hidden, "hidden");
    // The holder is switched off, not the label itself, so the label has to be left out because of
    // its parent.
    hidden.SetActive(false);
    Label(scene().CreateObject("Blank"), "");
    SceneObject& bare = scene().CreateObject("Bare");
    const Text& label = Label(bare, "alone");
    // The bare label has no picture beside it to follow, so it must come after even this high
    // order on an unrelated object.
    Picture(scene().CreateObject("Ground"), 100);
    Frames(1);

    const std::vector<Drawable> drawables = RenderQueue::Collect(engine);
    const std::vector<WorldTextDrawable> texts = WorldTextQueue::Collect(engine, drawables);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, &label);
    EXPECT_EQ(DrawnBefore(texts[0], drawables), drawables.size());
}
}  // namespace
#endif
