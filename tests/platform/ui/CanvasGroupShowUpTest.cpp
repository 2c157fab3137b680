// The animated panel: showing fades in along the curve, hiding drops to the curve's start and
// waits there, and a panel that is not in the running scene switches at once.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupShowUp.h"

class PanelFade : public EngineFixture {
protected:
    PanelFade() {
        panel._speed = 2;  // a fade of half a second: 30 frames
        panel._switchOnShow.AddListener([this](bool hiding) { switches.push_back(hiding); });
        group.alpha = 0;
        Frames(1);  // switches come from the frame's calls, which have a frame time
    }

    SceneObject& object = scene().CreateObject("Panel");
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    CanvasGroupShowUp& panel = object.AddComponent<CanvasGroupShowUp>();
    std::vector<bool> switches;
};

TEST_F(PanelFade, ShowingFadesInAlongTheCurveThenSettlesFullyShown) {
    panel._curve = AnimationCurve({{0, 0}, {0.5f, 0.8f}, {1, 1}});
    panel.SetGroup(true);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_EQ(switches, std::vector<bool>{false});
    Frames(1);
    EXPECT_NEAR(group.alpha, panel._curve.Evaluate(2.f / 60), 1e-4);
    Frames(14);
    EXPECT_NEAR(group.alpha, 0.8f, 1e-4);  // halfway through the fade
    EXPECT_TRUE(panel.IsFading());
    Frames(15);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FALSE(panel.IsFading());
}

TEST_F(PanelFade, HidingDropsToTheCurvesStartAndWaitsThereUntilSetAgain) {
    panel.SetGroupForce(true);
    panel._curve = AnimationCurve({{0, 0.3f}, {1, 1}});
    panel.SetGroup(false);
    EXPECT_FLOAT_EQ(group.alpha, 0.3f);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
    Seconds(5);
    EXPECT_FLOAT_EQ(group.alpha, 0.3f);
    EXPECT_TRUE(panel.IsFading());
    panel.SetGroup(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FALSE(panel.IsFading());
    EXPECT_EQ(switches, (std::vector<bool>{false, true, false}));
}

TEST_F(PanelFade, APanelNotInTheRunningSceneShowsAtOnce) {
    object.SetActive(false);
    panel.SetGroup(true);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable);
    EXPECT_FALSE(panel.IsFading());
    EXPECT_EQ(switches, std::vector<bool>{false});
}

TEST_F(PanelFade, ForcingStopsARunningFade) {
    panel.SetGroup(true);
    Frames(5);
    panel.SetGroupForce(false);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable);
    Frames(30);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(switches, (std::vector<bool>{false, true}));
}
