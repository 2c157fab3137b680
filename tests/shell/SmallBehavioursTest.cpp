// The one-purpose interface behaviours: level text, level gates, the version, clicks, the fade-in
// and the grid that fits its content.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/DisableIfLowLevel.h"
#include "shell/FPSUnlock.h"
#include "shell/FitContentObject.h"
#include "shell/LevelShower.h"
#include "shell/OpenOnSomeLevel.h"
#include "shell/OpenWithLevel.h"
#include "shell/ShowOnlyInDebugMode.h"
#include "shell/SmoothAppearance.h"
#include "shell/UIClickClass.h"
#include "shell/VersionDisplayer.h"
#include "shell/VersionToText.h"
#include "worldmap/model/Level.h"

// Exercises small components in a nearly empty scene and checks the effect each has on a text, an
// image or an object's active state. What differs is the moment of that effect: when the component
// is added, when its object is switched on, in the first frame, or after a set time. Fields must
// be filled before that moment, so the tests hold back the frame, keep the object inactive or hold
// construction open. The level gates share one current level, which is 0 on the fixture's new data
// folder.
class Behaviours : public ShellFixture {
protected:
    SceneObject& Make(const char* name) { return scene().CreateObject(name); }
};

TEST_F(Behaviours, LevelShowerCountsTheComingBattleFromOne) {
    Text& before = Make("Before").AddComponent<Text>();
    Make("Shower").AddComponent<LevelShower>()._text = &before;
    Frames(1);
    EXPECT_EQ(before.GetText(), "LEVEL 1");
    // The stored level counts from zero and the text from one, so 9 reads as "LEVEL 10" and an
    // untouched game as "LEVEL 1".
    Level::SetCurrent(9);
    SceneObject& later = Make("Later");
    Text& text = later.AddComponent<Text>();
    // With _text left unset, the shower falls back to the Text on its own object, which is why
    // that Text is added first.
    later.AddComponent<LevelShower>();
    Frames(1);
    EXPECT_EQ(text.GetText(), "LEVEL 10");
}

// One level against one threshold, with the outcome for all three gates. The first two pass at the
// threshold or above it, while OpenWithLevel acts only on an exact match: level 5 with threshold 3
// keeps the button and the panel but leaves the target off.
struct GateCase {
    const char* name;
    int level, threshold;
    bool onSomeLevelActive;   // OpenOnSomeLevel keeps its object
    bool lowLevelActive;      // DisableIfLowLevel keeps its object
    bool withLevelActivates;  // OpenWithLevel switches its target on
};

class LevelGates : public Behaviours, public testing::WithParamInterface<GateCase> {};

TEST_P(LevelGates, ActOnceOnTheLevelOfTheMoment) {
    const auto& c = GetParam();
    Level::SetCurrent(c.level);
    scene().BeginConstruction();  // the thresholds are set before anything wakes
    SceneObject& button = Make("Button");
    button.AddComponent<OpenOnSomeLevel>()._openWithLevel = c.threshold;
    SceneObject& panel = Make("Panel");
    panel.AddComponent<DisableIfLowLevel>()._minLevel = c.threshold;
    SceneObject& target = Make("New");
    // The target starts switched off, so finding it active later proves that the opener switched
    // it on.
    target.SetActive(false);
    auto& opener = Make("Opener").AddComponent<OpenWithLevel>();
    opener._levelToActive = c.threshold;
    opener._objectToActivate = &target;
    scene().EndConstruction();
    Frames(1);
    EXPECT_EQ(button.ActiveSelf(), c.onSomeLevelActive);
    EXPECT_EQ(panel.ActiveSelf(), c.lowLevelActive);
    EXPECT_EQ(target.ActiveSelf(), c.withLevelActivates);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelGates,
                         testing::Values(GateCase{"below", 1, 3, false, false, false},
                                         GateCase{"exactly", 3, 3, true, true, true},
                                         GateCase{"above", 5, 3, true, true, false},
                                         GateCase{"first_battle_gate_zero", 0, 0, true, true,
                                                  true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Behaviours, OpenWithLevelNeverSwitchesItsTargetOff) {
    Level::SetCurrent(4);
    SceneObject& target = Make("Shown");
    auto& opener = Make("Opener").AddComponent<OpenWithLevel>();
    // Level 4 does not match 2, so the opener has nothing to do; a target that is already on must
    // not be switched off for the mismatch.
    opener._levelToActive = 2;
    opener._objectToActivate = &target;
    Frames(1);
    EXPECT_TRUE(target.ActiveSelf());
}

TEST_F(Behaviours, DisableIfLowLevelChecksEachTimeItIsSwitchedOn) {
    SceneObject& panel = Make("Panel");
    // Switched off before the component is added, so that _minLevel is in place when the first
    // check runs. The check runs inside SetActive(true), which is why no frame is needed before
    // the result is read.
    panel.SetActive(false);
    panel.AddComponent<DisableIfLowLevel>()._minLevel = 2;
    panel.SetActive(true);
    EXPECT_FALSE(panel.ActiveSelf());
    Level::SetCurrent(2);
    panel.SetActive(true);
    EXPECT_TRUE(panel.ActiveSelf());
    Level::SetCurrent(1);
    // The panel is still on from the level 2 check, as a change of level alone does not trigger a
    // new one. It has to go off first so that the next call really switches it on.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(Behaviours, DebugObjectsAreHiddenWheneverTheirWatcherWakesInARelease) {
    SceneObject& debug = Make("Debug");
    SceneObject& watcher = Make("Watcher");
    watcher.SetActive(false);
    watcher.AddComponent<ShowOnlyInDebugMode>()._observedGO = &debug;
    EXPECT_TRUE(debug.ActiveSelf());
    watcher.SetActive(true);
    EXPECT_FALSE(debug.ActiveSelf());
    // Shown again by hand, so that the second hiding can only come from the watcher being switched
    // on once more, not from its first time.
    debug.SetActive(true);
    watcher.SetActive(false);
    watcher.SetActive(true);
    EXPECT_FALSE(debug.ActiveSelf());
}

TEST_F(Behaviours, DebugObjectsStayShownInADebugBuild) {
    // Set before NewRun, which passes the function to the new engine's options; the engine made by
    // the fixture's constructor was set up without it. NewRun also ends the old engine, so objects
    // are made only afterwards.
    configureServices = [](ServiceSettings& services) { services.debugBuild = true; };
    NewRun();
    SceneObject& debug = Make("Debug");
    SceneObject& watcher = Make("Watcher");
    watcher.SetActive(false);
    watcher.AddComponent<ShowOnlyInDebugMode>()._observedGO = &debug;
    watcher.SetActive(true);
    EXPECT_TRUE(debug.ActiveSelf());
}

TEST_F(Behaviours, VersionTextsReadTheApplicationVersion) {
    const std::string expected = "v" + engine().GetServices().device->ApplicationVersion();
    SceneObject& onCreate = Make("Created");
    Text& created = onCreate.AddComponent<Text>();
    onCreate.AddComponent<VersionToText>();
    EXPECT_EQ(created.GetText(), expected);
    SceneObject& onStart = Make("Started");
    Text& started = onStart.AddComponent<Text>();
    onStart.AddComponent<VersionDisplayer>();
    // VersionToText has written its text as soon as it was added, but VersionDisplayer waits for
    // its first frame, so its text is still empty here.
    EXPECT_EQ(started.GetText(), "");
    Frames(1);
    EXPECT_EQ(started.GetText(), expected);
}

TEST_F(Behaviours, FpsUnlockAsksForSixtyFramesASecond) {
    // Starts from another rate, so that 60 at the end is the component's doing and not a default.
    engine().GetTime().targetFrameRate = 30;
    Make("Fps").AddComponent<FPSUnlock>();
    Frames(1);
    EXPECT_EQ(engine().GetTime().targetFrameRate, 60);
}

TEST_F(Behaviours, AClickOnTheElementRunsItsAction) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene(), "Canvas");
    Image& image = canvas.Image("Card", nullptr, UiAnchors::Center({400, 400}));
    int clicks = 0;
    image.GetObject().AddComponent<UIClickClass>().ClickAction = [&clicks] { ++clicks; };
    const Vector2 at = image.Rect().ScreenRect().Center();
    Input& input = engine().GetInput();
    input.FeedMouseMove(at.x, at.y);
    // Press and release are fed in separate frames at the card's centre, so the interface sees the
    // button go down and then up on the same element, which together count as one click.
    input.FeedMouseButton(0, true);
    Frames(1);
    input.FeedMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Behaviours, SmoothAppearanceFadesInAfterItsDelayAndOnlyThenCatchesThePointer) {
    SceneObject& object = Make("Button");
    Image& image = object.AddComponent<Image>();
    image.color = Color(0.2f, 0.4f, 0.6f, 1);
    auto& appearance = object.AddComponent<SmoothAppearance>();
    appearance._timer = 1;
    appearance._graphic = &image;
    // The routine runs up to its first wait inside this call, so the image is clear and ignores
    // the pointer before any frame has passed.
    appearance.StartRoutine(appearance.Process());
    EXPECT_EQ(image.color, Color::Clear());
    EXPECT_FALSE(image.raycastTarget);
    Seconds(0.9);
    EXPECT_EQ(image.color, Color::Clear());
    // Now 1.5 s in, half a second past the delay of 1 s. The red is already back at its full 0.2
    // and only the alpha is still partway, so the fade works on the alpha alone.
    Seconds(0.6);
    EXPECT_EQ(image.color.r, 0.2f);
    EXPECT_GT(image.color.a, 0.3f);
    EXPECT_LT(image.color.a, 1);
    EXPECT_FALSE(image.raycastTarget);
    Seconds(1);
    EXPECT_EQ(image.color, Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_TRUE(image.raycastTarget);
}

struct FitCase {
    const char* name;
    int children;
    float contentWidth, cellWidth;
    int rows;
};

class FitRows : public testing::TestWithParam<FitCase> {};

// Rows is a static calculation and needs no scene. The columns are the content width divided by
// the cell width, rounded down, and a last row that is partly filled counts as a whole one: 950 /
// 300 gives 3 columns, so 7 children need 3 rows.
TEST_P(FitRows, FillWholeRowsOfTheColumnsThatFit) {
    const auto& c = GetParam();
    EXPECT_EQ(FitContentObject::Rows(c.children, c.contentWidth, c.cellWidth), c.rows);
}

// The last two cases keep the column count from falling to zero: a width of 200 for cells of 300,
// and a cell width of 0, both count as one column, so 3 children make 3 rows.
INSTANTIATE_TEST_SUITE_P(Cases, FitRows,
                         testing::Values(FitCase{"full_rows", 6, 900, 300, 2},
                                         FitCase{"a_partial_row", 7, 900, 300, 3},
                                         FitCase{"columns_round_down", 7, 950, 300, 3},
                                         FitCase{"no_children", 0, 900, 300, 0},
                                         FitCase{"narrower_than_a_cell", 3, 200, 300, 3},
                                         FitCase{"no_cell_width", 3, 900, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Behaviours, FitContentSetsTheHeightOfItsRowsAndKeepsTheWidth) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene(), "Canvas");
    SceneObject& content = canvas.Element("Content", UiAnchors::Top(100));
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {300, 200};
    grid.spacing = {10, 20};
    grid.padding.top = 30;
    for (int i = 0; i < 8; ++i) UiBuilder(content).Element("Cell", UiAnchors::Center({1, 1}));
    auto& fit = content.AddComponent<FitContentObject>();
    fit._content = content.GetComponent<RectTransform>();
    fit._grid = &grid;
    const float width = fit._content->Size().x;  // the canvas's 1080: three columns
    fit.Fit();
    // Eight cells in three columns make 3 rows. Each row, the last included, brings its spacing of
    // 20, and the top padding comes once: 220 * 3 + 30 = 690.
    EXPECT_FLOAT_EQ(fit._content->Size().y, (200 + 20) * 3 + 30);
    EXPECT_FLOAT_EQ(fit._content->Size().x, width);
}
