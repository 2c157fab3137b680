// Builds UI windows in scene-builder code: each call makes one named element under the
// builder's object and returns its component, so a window reads as a short list:
//   auto& settings = ui.Panel("Settings");
//   settings.Button("Music").onClick.AddListener([&menu] { menu.SetMusic(); });
#pragma once

#include <deque>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/UiAnchors.h"

class Scene;
class SceneObject;
class Canvas;
class RectTransform;
class Image;
class Text;
class Button;
class Toggle;
class Slider;
class ScrollRect;
class InputField;

class UiBuilder {
public:
    // A builder that adds to `parent` (a canvas or any UI object).
    explicit UiBuilder(SceneObject& parent);
    // Makes a root object with a canvas and returns a builder for it.
    static UiBuilder MakeCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);

    SceneObject& Object() const { return _parent; }
    RectTransform& Rect() const;

    // A container; the returned builder adds to it and lives as long as this one.
    UiBuilder& Panel(const std::string& name, const UiAnchors& at = UiAnchors::Stretch());
    // A builder for an existing object (a scroll view's content, a template's child).
    UiBuilder& Into(SceneObject& object);
    UiBuilder& ContentOf(const ScrollRect& scroll);

    // Makes an empty UI object with a RectTransform.
    SceneObject& Element(const std::string& name, const UiAnchors& at);
    class Image& Image(const std::string& name, SpritePtr sprite = nullptr,
                       const UiAnchors& at = UiAnchors::Stretch());
    Text& Label(const std::string& name, const std::string& text,
                const UiAnchors& at = UiAnchors::Stretch(), int fontSize = 40);
    // An image with a button and a label child named "Text".
    class Button& Button(const std::string& name, const std::string& text = "",
                         const UiAnchors& at = UiAnchors::Center({300, 100}));
    // A box with a check mark child named "Checkmark" and a label child named "Text".
    class Toggle& Toggle(const std::string& name, const std::string& text = "",
                         const UiAnchors& at = UiAnchors::Center({300, 100}));
    // A background, a "Fill" stretched to the value and a "Handle".
    class Slider& Slider(const std::string& name, float min = 0, float max = 1,
                         const UiAnchors& at = UiAnchors::Center({600, 60}));
    // A masked "Viewport" holding a "Content" object anchored to its top and as wide as it;
    // give the content a layout group with fitContent and fill it through ContentOf.
    ScrollRect& ScrollView(const std::string& name, const UiAnchors& at = UiAnchors::Stretch());
    // A box with a "Text" and a "Placeholder" label.
    class InputField& InputField(const std::string& name, const std::string& placeholder = "",
                                 const UiAnchors& at = UiAnchors::Center({600, 100}));

private:
    SceneObject& _parent;
    std::deque<UiBuilder> _children;  // deque: returned references stay valid
};
