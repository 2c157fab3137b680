/*
 * Assembles widgets out of scene objects. A widget method makes its object through Element, adds
 * the components, then puts a short-lived builder on that object to add the inner parts and links
 * those to the widget. Panel, Into and ContentOf instead return builders kept in _children, which
 * is how nested windows are filled. Builders hold only references to scene objects, so dropping
 * one leaves what it made in place.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {
// One look for every window the builder makes: light labels on the game's dark panels, buttons
// and slider fills in one blue, entry boxes white with dark writing.
constexpr Color c_placeholderColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color c_labelColor{0.95f, 0.96f, 0.98f, 1};
constexpr Color c_buttonColor{0.2f, 0.46f, 0.82f, 1};
constexpr Color c_entryTextColor{0.1f, 0.12f, 0.16f, 1};
constexpr Color c_trackColor{0.26f, 0.29f, 0.36f, 1};
// Writing in an entry box keeps off its edges.
constexpr float c_entryInset = 20;
}  // namespace

UiBuilder::UiBuilder(SceneObject& parent) : _parent(parent) {}

UiBuilder UiBuilder::MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    SceneObject& root = scene.CreateObject(name);
    root.AddComponent<RectTransform>().Stretch();
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return UiBuilder(root);
}

// Adds a RectTransform when the object has none, so this can change the object although the method
// is const.
RectTransform& UiBuilder::Rect() const {
    if (auto* rect = _parent.GetComponent<RectTransform>()) return *rect;
    return _parent.AddComponent<RectTransform>();
}

UiBuilder& UiBuilder::Panel(const std::string& name, const UiAnchors& at) {
    return Into(Element(name, at));
}

// Each call stores another builder, even for an object that already has one, and they are freed
// together with this builder.
UiBuilder& UiBuilder::Into(SceneObject& object) {
    return _children.emplace_back(object);
}

// Needs scroll.content to be set, which ScrollView does before it returns.
UiBuilder& UiBuilder::ContentOf(const ScrollRect& scroll) {
    return Into(scroll.content->GetObject());
}

SceneObject& UiBuilder::Element(const std::string& name, const UiAnchors& at) {
    SceneObject& object = _parent.GetScene().CreateObject(name, &_parent);
    at.ApplyTo(object.AddComponent<RectTransform>());
    return object;
}

class Image& UiBuilder::Image(const std::string& name, SpritePtr sprite, const UiAnchors& at) {
    // The leading :: picks the component class, since inside UiBuilder the plain name Image means
    // this method.
    auto& image = Element(name, at).AddComponent<::Image>();
    image.sprite = std::move(sprite);
    return image;
}

Text& UiBuilder::Label(const std::string& name, const std::string& text, const UiAnchors& at,
                       int fontSize) {
    auto& label = Element(name, at).AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = c_labelColor;
    return label;
}

class Button& UiBuilder::Button(const std::string& name, const std::string& text,
                                const UiAnchors& at) {
    SceneObject& object = Element(name, at);
    object.AddComponent<::Image>().color = c_buttonColor;
    auto& button = object.AddComponent<::Button>();
    UiBuilder(object).Label("Text", text);
    return button;
}

class Toggle& UiBuilder::Toggle(const std::string& name, const std::string& text,
                                const UiAnchors& at) {
    SceneObject& object = Element(name, at);
    object.AddComponent<::Image>();
    auto& toggle = object.AddComponent<::Toggle>();
    UiBuilder inside(object);
    // The mark is a square with the toggle's height as its side. Its pivot is its centre, so
    // moving it by half a side puts its left edge on the toggle's left edge: at the default height
    // of 100 it moves by 50 and covers 0 to 100. This reads at.size.y as the height, which holds
    // for anchors that do not stretch vertically.
    const float box = at.size.y;
    auto& mark =
        inside.Image("Checkmark", nullptr, UiAnchors::At({0, 0.5f}, {box, box}, {box / 2, 0}));
    mark.color = c_entryTextColor;
    // Keeps the mark out of the raycaster's hits, so a pointer over it is answered by another
    // graphic of the toggle.
    mark.raycastTarget = false;
    Text& label = inside.Label("Text", text, UiAnchors::Stretch());
    label.alignment = TextAnchor::MiddleCenter;
    label.color = c_entryTextColor;
    toggle.graphic = &mark;
    // The flag is already false; the call is made for its ShowState, which hides the mark now that
    // graphic is linked. SetIsOn(false) would return early and leave the mark showing.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

class Slider& UiBuilder::Slider(const std::string& name, float min, float max,
                                const UiAnchors& at) {
    SceneObject& object = Element(name, at);
    object.AddComponent<::Image>().color = c_trackColor;
    auto& slider = object.AddComponent<::Slider>();
    UiBuilder inside(object);
    auto& fill = inside.Image("Fill");
    fill.color = c_buttonColor;
    fill.raycastTarget = false;
    auto& handle = inside.Image("Handle", nullptr, UiAnchors::At({0, 0.5f}, {at.size.y, 0}));
    handle.raycastTarget = false;
    slider.fillRect = &fill.Rect();
    slider.handleRect = &handle.Rect();
    slider.SetRange(min, max);
    // Starts at the low end of the range just set: a slider from 5 to 10 begins at 5.
    slider.SetValueWithoutNotify(min);
    return slider;
}

ScrollRect& UiBuilder::ScrollView(const std::string& name, const UiAnchors& at) {
    SceneObject& object = Element(name, at);
    // The raycaster looks at a graphic's flags and not at its colour, so a clear image can still
    // catch the pointer between the items, while the draw list drops it for its zero alpha.
    object.AddComponent<::Image>().color = Color::Clear();
    auto& scroll = object.AddComponent<ScrollRect>();
    UiBuilder inside(object);
    SceneObject& view = inside.Element("Viewport", UiAnchors::Stretch());
    view.AddComponent<RectMask>();
    // Starts with no height and its pivot at the top, so it grows downward when something gives it
    // a height.
    SceneObject& content = UiBuilder(view).Element("Content", UiAnchors::Top(0));
    scroll.viewport = view.GetComponent<RectTransform>();
    scroll.content = content.GetComponent<RectTransform>();
    return scroll;
}

class InputField& UiBuilder::InputField(const std::string& name, const std::string& placeholder,
                                        const UiAnchors& at) {
    SceneObject& object = Element(name, at);
    object.AddComponent<::Image>();
    auto& field = object.AddComponent<::InputField>();
    UiBuilder inside(object);
    auto& shown = inside.Label("Text", "", UiAnchors::Stretch(c_entryInset));
    // Tags typed into the box show as the characters they are.
    shown.richText = false;
    shown.color = c_entryTextColor;
    shown.alignment = TextAnchor::MiddleLeft;
    auto& hint = inside.Label("Placeholder", placeholder, UiAnchors::Stretch(c_entryInset));
    hint.alignment = TextAnchor::MiddleLeft;
    hint.color = c_placeholderColor;
    field.textComponent = &shown;
    field.placeholder = &hint;
    field.SetTextWithoutNotify("");
    return field;
}
