// Layout groups place their active children from the top left, inside the padding.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/VerticalLayoutGroup.h"

// Puts children into one large panel, adds a grid or a vertical list, and compares the resulting
// canvas rectangles with positions worked out by hand. Canvas y grows upwards, so later rows have
// smaller y values. Layout has to run before positions are read, either through a frame or through
// collecting the draw list.
class LayoutTest : public UiFixture {
protected:
    // A 1000x1000 panel with its top-left corner at canvas (40, 1460).
    SceneObject& panel = ui.Element("panel", UiAnchors::At({0, 1}, {1000, 1000}, {540, -960}));

    std::vector<RectTransform*> MakeChildren(int n, Vector2 size = {50, 50}) {
        std::vector<RectTransform*> children;
        UiBuilder inside(panel);
        for (int i = 0; i < n; ++i)
            children.push_back(inside.Element("c" + std::to_string(i), UiAnchors::Center(size))
                                   .GetComponent<RectTransform>());
        return children;
    }
    // The top edge is yMax because y points up.
    static Vector2 TopLeft(const RectTransform* r) {
        const Rect c = r->CanvasRect();
        return {c.xMin(), c.yMax()};
    }
};

TEST_F(LayoutTest, GridFillsRowsOfTheFixedColumnCount) {
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 80};
    grid.spacing = {10, 20};
    grid.padding = {20, 0, 30, 0};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    const auto children = MakeChildren(5);
    children[1]->GetObject().SetActive(false);  // inactive children take no cell
    Frames(1);
    // Left padding 20 and top padding 30 give (40 + 20, 1460 - 30). Columns step by 100 + 10 and
    // rows by 80 + 20, so with child 1 skipped, children 2 and 3 finish the first row and child 4
    // starts the next at 1430 - 100.
    EXPECT_EQ(TopLeft(children[0]), (Vector2{60, 1430}));
    EXPECT_EQ(TopLeft(children[2]), (Vector2{170, 1430}));
    EXPECT_EQ(TopLeft(children[3]), (Vector2{280, 1430}));
    EXPECT_EQ(TopLeft(children[4]), (Vector2{60, 1330}));
    EXPECT_EQ(children[4]->CanvasRect().Size(), (Vector2{100, 80}));
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.padding = {0, 680, 0, 0};  // 320 wide inside: three cells and two gaps fit exactly
    EXPECT_EQ(grid.ColumnCount(10), 3);
    // One unit less leaves 319, short of the 320 that three columns need.
    grid.padding.right = 681;
    EXPECT_EQ(grid.ColumnCount(10), 2);
}

TEST_F(LayoutTest, VerticalListFitsItsHeightAndStaysCentred) {
    auto& list = panel.AddComponent<VerticalLayoutGroup>();
    list.spacing = 10;
    list.padding = {0, 0, 5, 5};
    list.childAlignment = TextAnchor::UpperCenter;
    list.fitContent = true;
    const auto children = MakeChildren(3, {200, 100});
    UiDrawList::Collect(engine);  // drawing lays out too, without waiting for a frame
    const Rect own = panel.GetComponent<RectTransform>()->CanvasRect();
    // The height is 5 + 3 x 100 + 2 x 10 + 5 = 330, and the top edge stays at 1460 while the panel
    // shrinks from 1000. Children are centred across the width: 40 + (1000 - 200) / 2 = 440.
    EXPECT_EQ(own, (Rect{40, 1460 - 330, 1000, 330}));
    EXPECT_EQ(TopLeft(children[0]), (Vector2{440, 1455}));
    EXPECT_EQ(TopLeft(children[2]), (Vector2{440, 1455 - 220}));
}
