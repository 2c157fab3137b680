// The player's drags: selecting own nodes, the target under the finger, the lines, and the
// single-drag variant, all through fed mouse input.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/ControlSystem.h"
#include "battle/MultiControlSystem.h"
#include "platform/render/LineRenderer.h"

namespace {
// Own nodes 0 and 1, an enemy 2, a neutral 3, and a viking node 4 far away.
const std::vector<AreaProvince> c_board = {
    {{-2, 0}, 0}, {{-2, 2}, 0}, {{2, 0}, 1}, {{2, 2}, -1}, {{0, -4}, -1}};
// About 2.24 from each of nodes 0 to 3 and 5 from node 4, which the tests count as empty ground.
constexpr Vector2 c_ground{0, 1};
}  // namespace

// Each test gets the board launched anew with all five nodes at 10 units. A send leaves one unit
// at home, so every own node that takes part puts 9 in flight: one sender gives 9, two give 18.
class BattleInput : public BattleFixture {
protected:
    void SetUp() override {
        BuildBattle();
        Launch(c_board);
        for (size_t i = 0; i < 5; ++i) Hold(NodeAt(i), 10);
    }
    Vector2 At(size_t node) { return NodeAt(node).WorldPosition(); }
    size_t Flying(int fraction) { return ActiveUnits(fraction).size(); }
    // Searches the whole scene, whichever component the line belongs to; a line that is not active
    // and enabled adds 0.
    size_t ShownLines() {
        size_t shown = 0;
        for (LineRenderer* line : engine.GetScene().FindObjectsOfType<LineRenderer>())
            shown += line->IsActiveAndEnabled();
        return shown;
    }
};

TEST_F(BattleInput, DragFromTwoOwnNodesSendsBothToTheTarget) {
    Press(At(0));
    MoveTo(At(1));
    EXPECT_EQ(parts.input->SelectedNodes().size(), 2u);
    EXPECT_EQ(ShownLines(), 2u);
    Release(At(2));
    EXPECT_EQ(ShownLines(), 0u);
    Seconds(1);
    EXPECT_EQ(Flying(0), 18u);
}

// Own node 0 is only the release point here, so even the player's fraction has nothing in flight.
TEST_F(BattleInput, PressOnEnemyOrNeutralSelectsNothing) {
    Drag({At(2), At(3), At(0)});
    Seconds(1);
    EXPECT_EQ(Flying(0), 0u);
    EXPECT_EQ(Flying(1), 0u);
    EXPECT_EQ(Flying(-1), 0u);
}

// Node 0 is both selected and the target. It keeps its 10 units and only node 1's 9 fly; 18 would
// mean that node 0 had sent as well.
TEST_F(BattleInput, ReleaseOverASelectedNodeSendsTheOthersToIt) {
    Drag({At(0), At(1), At(0)});
    Seconds(0.9);  // all launched, none arrived
    EXPECT_EQ(Flying(0), 9u);
    EXPECT_EQ(NodeAt(0).UnitCount(), 10);
}

TEST_F(BattleInput, ReleaseOverEmptyGroundSendsNothingAndClearsTheLines) {
    Drag({At(0), At(1), c_ground});
    EXPECT_TRUE(parts.input->SelectedNodes().empty());
    EXPECT_EQ(ShownLines(), 0u);
    Seconds(1);
    EXPECT_EQ(Flying(0), 0u);
}

TEST_F(BattleInput, NodeCapturedDuringTheDragLeavesTheSelection) {
    Press(At(0));
    MoveTo(At(1));
    NodeAt(1).FractionChange(1);
    // The owner changed between frames, so one has to pass before the selection and the lines are
    // checked.
    MoveTo(c_ground);
    EXPECT_EQ(parts.input->SelectedNodes().size(), 1u);
    EXPECT_EQ(ShownLines(), 1u);
    Release(At(2));
    Seconds(1);
    EXPECT_EQ(Flying(0), 9u);
}

// Plays the same board with ControlSystem in place of the multi-node input, which is switched off
// so that a drag is not handled by both. `_arrow` is set before the component's first stepped
// frame.
class SingleDragInput : public BattleInput {
protected:
    void SetUp() override {
        BattleInput::SetUp();
        parts.input->SetEnabled(false);
        SceneObject& object = scene().CreateObject("Single Drag");
        control = &object.AddComponent<ControlSystem>();
        control->_arrow = &object.AddComponent<LineRenderer>();
        Frames(1);
    }
    ControlSystem* control = nullptr;
};

TEST_F(SingleDragInput, SendsFromTheSourceToAnotherNode) {
    Press(At(0));
    MoveTo(c_ground);
    EXPECT_EQ(control->Source(), &NodeAt(0));
    EXPECT_TRUE(control->_arrow->Enabled());
    Release(At(2));
    EXPECT_FALSE(control->_arrow->Enabled());
    Seconds(1);
    EXPECT_EQ(Flying(0), 9u);
    EXPECT_TRUE(Log::Contains("Calling vibration typeof: LightImpact", LogLevel::Debug));
}

TEST_F(SingleDragInput, ReleaseOverTheSourceSendsNothing) {
    Drag({At(0), c_ground, At(0)});
    EXPECT_EQ(control->Source(), nullptr);
    Seconds(1);
    EXPECT_EQ(Flying(0), 0u);
}
