// Panel opacity groups: alpha multiplies down, and switching off input holds for everything below.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiRaycaster.h"

// Builds a button inside two nested panels, each with its own group, and changes the groups to see
// what reaches the button. The effect is read where a player would meet it: in the draw list, in
// the raycast, in taps and in the element list. The members are initialised from top to bottom and
// each builds on earlier ones, so their order matters.
class CanvasGroupTest : public UiFixture {
protected:
    UiBuilder& window = ui.Panel("window");
    CanvasGroup& outer = window.Object().AddComponent<CanvasGroup>();
    UiBuilder& inner = window.Panel("inner");
    CanvasGroup& innerGroup = inner.Object().AddComponent<CanvasGroup>();
    Button& button = inner.Button("ok", "OK");

    // Returns -1 when the button's image is not in the draw list, which no real alpha can be
    // mistaken for.
    float DrawnAlpha() {
        for (const UiDrawItem& item : UiDrawList::Collect(engine))
            if (item.image == button.GetComponent<Image>()) return item.color.a;
        return -1;
    }
    bool HitsButton() {
        return UiRaycaster::Topmost(engine, CenterOf(button)) == &button.GetObject();
    }
};

TEST_F(CanvasGroupTest, AlphaMultipliesDownAndIgnoringParentsResets) {
    outer.alpha = 0.5f;
    innerGroup.alpha = 0.5f;
    EXPECT_FLOAT_EQ(DrawnAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::On(button.GetObject()).alpha, 0.25f);
    // The inner group now starts afresh, so its own 0.5 is what remains of 0.5 x 0.5.
    innerGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(DrawnAlpha(), 0.5f);
    outer.alpha = 0;
    innerGroup.ignoreParentGroups = false;
    EXPECT_EQ(DrawnAlpha(), -1);  // fully transparent items are not drawn
}

TEST_F(CanvasGroupTest, NotBlockingRaycastsAboveLetsThePointerThrough) {
    EXPECT_TRUE(HitsButton());
    outer.blocksRaycasts = false;
    EXPECT_FALSE(HitsButton());
    // The outer group still lets the pointer through; cutting the inner group off from it is
    // enough to make the button hittable again.
    innerGroup.ignoreParentGroups = true;
    EXPECT_TRUE(HitsButton());
}

TEST_F(CanvasGroupTest, NotInteractableAboveDisablesTheButton) {
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    outer.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 0);
    const auto elements = UiElements::List(engine);
    const auto* listed = UiElements::Find(elements, "ok");
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(listed->interactable);
    outer.interactable = true;
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
}
