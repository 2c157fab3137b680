// Anchored rectangles on the 1080x1920 reference canvas, on the reference phone and on a
// longer, half-resolution one (scale 0.5, canvas 1080x2400).
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Canvas.h"

namespace {
// Checks how anchors, canvas scale and parent scale turn into screen pixels. A table pairs screen
// sizes and anchors with the expected rectangle, and further tests cover the scale factor and a
// shrunken parent. Rectangles are given as x, y, width and height from the bottom left.
struct AnchorCase {
    const char* name;
    int screenWidth, screenHeight;
    UiAnchors at;
    Rect wantScreen;
};

const UiAnchors c_inset = UiAnchors::Stretch(10);
const UiAnchors c_topBar = UiAnchors::Top(200);
const UiAnchors c_offCentre = UiAnchors::Center({300, 100}, {100, -50});
}  // namespace

// The fixture serves both TEST_P and TEST_F; the latter run without a parameter and must not call
// GetParam().
class RectLayout : public UiFixture, public testing::WithParamInterface<AnchorCase> {};

TEST_P(RectLayout, PlacesTheRectangleOnScreen) {
    const AnchorCase& c = GetParam();
    engine.GetScreen() = {c.screenWidth, c.screenHeight};
    const RectTransform& rect = *ui.Element("e", c.at).GetComponent<RectTransform>();
    EXPECT_EQ(rect.ScreenRect(), c.wantScreen);
}

// In centre_long the canvas centre is (540, 1200), so the element's centre is (640, 1150) and its
// corner (490, 1100); halving gives (245, 550).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    testing::Values(AnchorCase{"inset_reference", 1080, 1920, c_inset, {10, 10, 1060, 1900}},
                    AnchorCase{"inset_long", 540, 1200, c_inset, {5, 5, 530, 1190}},
                    AnchorCase{"top_bar_reference", 1080, 1920, c_topBar, {0, 1720, 1080, 200}},
                    AnchorCase{"top_bar_long", 540, 1200, c_topBar, {0, 1100, 540, 100}},
                    AnchorCase{"centre_reference", 1080, 1920, c_offCentre, {490, 860, 300, 100}},
                    AnchorCase{"centre_long", 540, 1200, c_offCentre, {245, 550, 150, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectLayout, CanvasScaleKeepsTheWholeReferenceOnScreen) {
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor({2160, 3840}), 2.f);
    // The smaller ratio wins: 1080 / 1080 is 1 but 1080 / 1920 is 0.5625, and 1080 / 0.5625 gives
    // a canvas side of 1920.
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor({1080, 1080}), 0.5625f);
    EXPECT_EQ(Canvas::SizeFor({1080, 1080}), (Vector2{1920, 1920}));
}

TEST_F(RectLayout, ParentScaleShrinksChildrenAroundTheParentPivot) {
    SceneObject& window = ui.Element("window", UiAnchors::Center({400, 400}));
    window.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    UiBuilder inside(window);
    SceneObject& close = inside.Element("close", UiAnchors::At({1, 1}, {100, 100}));
    close.GetComponent<RectTransform>()->pivot = {1, 1};
    EXPECT_EQ(window.GetComponent<RectTransform>()->ScreenRect(), (Rect{440, 860, 200, 200}));
    // The window shrinks around its centre (540, 960), which puts its top-right corner at (640,
    // 1060). The child's pivot sits on that corner, so its 50 pixel square reaches inwards to
    // (590, 1010).
    EXPECT_EQ(close.GetComponent<RectTransform>()->ScreenRect(), (Rect{590, 1010, 50, 50}));
}
