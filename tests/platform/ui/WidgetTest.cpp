// Widgets driven by the pointer and keyboard through Input, as a player drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/VerticalLayoutGroup.h"

// Puts a button, toggle, text field, scroll view or slider on the fixture's canvas and works it
// mainly by feeding pointer, wheel, key and text input. Fed input takes effect when a frame runs,
// so the helpers run one before results are checked. Listeners record what the widgets report,
// which lets the tests check how often a change was announced as well as the final state.
class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        button.onClick.AddListener([this] { ++clicks; });
        // A white picture shows the state's tint as it is.
        button.GetComponent<Image>()->color = Color::White();
    }
    Button& button = ui.Button("Music", "Music", UiAnchors::Center({300, 100}));
    int clicks = 0;
};

TEST_F(ButtonTest, ATapClicksOnceAndANonInteractableButtonIgnoresIt) {
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    // The tint is compared with the plain state colour, which works because the fixture made the
    // image white.
    EXPECT_EQ(button.GetComponent<Image>()->TintedColor(), button.colors.disabledColor);
}

TEST_F(ButtonTest, TintFollowsHoverAndPress) {
    const Image& image = *button.GetComponent<Image>();
    EXPECT_EQ(image.TintedColor(), button.colors.normalColor);
    input().FeedMouseMove(CenterOf(button).x, CenterOf(button).y);
    Frames(1);
    EXPECT_EQ(image.TintedColor(), button.colors.highlightedColor);
    // The button is held down with no release, so the pressed colour is still showing after the
    // frame.
    input().FeedMouseButton(0, true);
    Frames(1);
    EXPECT_EQ(image.TintedColor(), button.colors.pressedColor);
}

TEST_F(ButtonTest, ReleasingOffTheButtonIsNoClick) {
    // The button covers x 390 to 690 and y 910 to 1010, so the release at (100, 100) is well
    // outside it.
    Drag(CenterOf(button), {100, 100});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AWindowAboveTakesTheTapUntilItStopsBlocking) {
    // The window is added after the button and so lies above it; its image takes the first tap.
    UiBuilder& window = ui.Panel("window");
    window.Image("blocker");
    auto& group = window.Object().AddComponent<CanvasGroup>();
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 0);
    group.alpha = 0;
    group.blocksRaycasts = false;  // a hidden window
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListsVisibleElementsWithTheirLabels) {
    ui.Label("Title", "<color=green>Ready</color>", UiAnchors::Top(100));
    ui.Panel("Closed").Object().SetActive(false);
    const auto elements = UiElements::List(engine);
    const auto* music = UiElements::Find(elements, "Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->kind, "Button");
    EXPECT_EQ(music->Label(), "Music");
    EXPECT_TRUE(music->interactable);
    // A 300x100 element centred on (540, 960) has its lower-left corner at (390, 910).
    EXPECT_EQ(music->screenRect, (Rect{390, 910, 300, 100}));
    const auto* title = UiElements::Find(elements, "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Label(), "Ready");
    EXPECT_EQ(UiElements::Find(elements, "Closed"), nullptr);
}

TEST_F(ButtonTest, ToggleFlipsAndShowsItsCheckMark) {
    // Placed 300 above the centre to stay clear of the fixture's own button.
    Toggle& toggle = ui.Toggle("Sound", "Sound", UiAnchors::Center({300, 100}, {0, 300}));
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    Tap(CenterOf(toggle));
    Tap(CenterOf(toggle));
    // The toggle starts off, so the first tap reports true and the second false.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.graphic->Enabled());
}

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        field.onValueChanged.AddListener([this](const std::string& s) { values.push_back(s); });
        field.onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // Press and release get a frame each, so the field sees them as separate events.
    void Key(KeyCode key) {
        input().FeedKey(key, true);
        Frames(1);
        input().FeedKey(key, false);
        Frames(1);
    }
    // The whole string arrives in a single frame, which is why a typed word shows up as one entry
    // in `values`.
    void TypeText(const std::string& text) {
        input().FeedText(text);
        Frames(1);
    }

    InputField& field = ui.InputField("Search", "Country", UiAnchors::Center({600, 100}));
    std::vector<std::string> values, ended;
};

TEST_F(InputFieldTest, TypesOnlyWhileFocusedAndBackspaceRemovesWholeCharacters) {
    TypeText("x");
    EXPECT_EQ(field.GetText(), "");
    Tap(CenterOf(field));
    ASSERT_TRUE(field.IsFocused());
    TypeText("Cô");
    EXPECT_EQ(field.GetText(), "Cô");
    EXPECT_EQ(field.textComponent->GetText(), "Cô");
    EXPECT_FALSE(field.placeholder->Enabled());
    // In UTF-8 "ô" takes two bytes; both must go, or a broken character would be left after the
    // "C".
    Key(KeyCode::Backspace);
    EXPECT_EQ(field.GetText(), "C");
    Key(KeyCode::Return);
    EXPECT_FALSE(field.IsFocused());
    // The "x" typed before the field had focus is absent, and Return ends the edit without
    // reporting another value change.
    EXPECT_EQ(values, (std::vector<std::string>{"Cô", "C"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"C"}));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndTheLimitHolds) {
    field.characterLimit = 3;
    Tap(CenterOf(field));
    TypeText("Fränce");
    // The limit counts characters, not bytes: "Frä" is three characters but four bytes in UTF-8.
    EXPECT_EQ(field.GetText(), "Frä");
    // This point is outside the field, which covers x 240 to 840 and y 910 to 1010.
    Tap({50, 50});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Frä"}));
}

TEST_F(InputFieldTest, TagsInTypedTextStayText) {
    Tap(CenterOf(field));
    TypeText("<b>");
    EXPECT_EQ(field.textComponent->PlainText(), "<b>");
}

// A 400 px viewport over ten 100 px rows: the content may move between 0 and 600.
class ScrollTest : public UiFixture {
protected:
    ScrollTest() {
        auto& list = scroll.content->GetObject().AddComponent<VerticalLayoutGroup>();
        // Fitting makes the content as tall as its ten rows, 1000, which leaves 1000 - 400 = 600
        // to scroll.
        list.fitContent = true;
        // The rows are created with zero width and get their real width from the list.
        list.controlChildWidth = true;
        UiBuilder& rows = ui.ContentOf(scroll);
        for (int i = 0; i < 10; ++i)
            rows.Label("row" + std::to_string(i), "row", UiAnchors::Center({0, 100}));
        scroll.movementType = ScrollRect::MovementType::Clamped;
        // Lays the rows out once, so the content has its full height before a test scrolls it.
        Frames(1);
    }
    // Zero is the top of the list; the value grows as the content moves up to show later rows.
    float Offset() const { return scroll.content->anchoredPosition.y; }

    ScrollRect& scroll = ui.ScrollView("List", UiAnchors::Center({500, 400}));
};

TEST_F(ScrollTest, ClampedContentStaysWithinItsRange) {
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    Wheel(CenterOf(scroll), -5);  // down by 200
    EXPECT_FLOAT_EQ(Offset(), 200);
    // Dragging up by 1000 would reach 1200, so the content stops at 600. The normalised position
    // runs the other way: 1 at the top, 0 at the bottom.
    Drag(CenterOf(scroll), CenterOf(scroll) + Vector2{0, 1000});
    EXPECT_FLOAT_EQ(Offset(), 600);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    Wheel(CenterOf(scroll), 100);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollTest, ElasticContentOvershootsWhileDraggedAndSpringsBack) {
    scroll.movementType = ScrollRect::MovementType::Elastic;
    // Without inertia, the spring alone moves the content after the release.
    scroll.inertia = false;
    input().FeedMouseMove(CenterOf(scroll).x, CenterOf(scroll).y);
    input().FeedMouseButton(0, true);
    Frames(1);
    // The steps are fed by hand rather than through Drag, because the overshoot has to be read
    // while the button is still down.
    input().FeedMouseMove(CenterOf(scroll).x, CenterOf(scroll).y - 150);
    Frames(1);
    EXPECT_LT(Offset(), 0);
    input().FeedMouseButton(0, false);
    Seconds(1);
    EXPECT_NEAR(Offset(), 0, 1e-3);
}

TEST_F(ScrollTest, DragsAndTheWheelOnAButtonRowScrollTheList) {
    UiBuilder& rows = ui.ContentOf(scroll);
    int clicks = 0;
    for (int i = 0; i < 3; ++i)
        rows.Button("entry" + std::to_string(i), "entry", UiAnchors::Center({0, 100}))
            .onClick.AddListener([&clicks] { ++clicks; });
    // Keeps the content from gliding on after the release, so the offset grows by exactly the
    // distance dragged.
    scroll.inertia = false;
    // Gives the list a frame to place the rows just added.
    Frames(1);
    const Vector2 onRow{CenterOf(scroll).x, CenterOf(scroll).y + 150};  // the first row
    Wheel(onRow, -1);
    // One notch is 40 units, in line with five notches making 200 above; the drag of 100 then
    // brings it to 140.
    EXPECT_FLOAT_EQ(Offset(), 40);
    Drag(onRow, onRow + Vector2{0, 100});
    EXPECT_FLOAT_EQ(Offset(), 140);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContent) {
    scroll.SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 range. The viewport then shows 300 to 700 of the content, so row0 at 0 to
    // 100 is hidden and row4 at 400 to 500 is in view.
    EXPECT_FLOAT_EQ(Offset(), 300);
    const auto elements = UiElements::List(engine);
    EXPECT_EQ(UiElements::Find(elements, "row0"), nullptr);  // scrolled out of the viewport
    EXPECT_NE(UiElements::Find(elements, "row4"), nullptr);
}

class SliderTest : public UiFixture {
protected:
    Slider& slider = ui.Slider("Volume", 0, 10, UiAnchors::Center({600, 60}));
    // Turns a fraction of the slider's width into a screen point at mid-height; a fraction above 1
    // lies beyond its right end.
    Vector2 At(float t) const {
        const Rect r = slider.GetComponent<RectTransform>()->ScreenRect();
        return {r.xMin() + r.width * t, r.Center().y};
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&changes](float v) { changes.push_back(v); });
    Tap(At(0.25f));
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    // The drag ends half a width past the right end, yet the slider keeps following it and the
    // value stops at the maximum, 10.
    Drag(At(0.25f), At(1.5f));
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    // The fill's right anchor is the value as a fraction of the range, so a full slider gives 1.
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 1);
    EXPECT_EQ(changes.front(), 2.5f);
    EXPECT_EQ(changes.back(), 10.f);
}

TEST_F(SliderTest, WholeNumbersRoundAndADisplayBarIgnoresThePointer) {
    slider.SetWholeNumbers(true);
    // A third of the way along is 3.3, which rounds to 3.
    Tap(At(0.33f));
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    slider.draggable = false;
    Tap(At(0.9f));
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    // Turning dragging off blocks the pointer but not code: the value still changes, and 42 is
    // clamped to 10.
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
}
