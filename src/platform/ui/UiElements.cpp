/*
 * Turns the tree walk into a flat list of named elements that can be searched. KindOf gives each
 * visible node a single kind, and nodes without one are dropped. Find searches such a list by
 * name, and Label goes back to the object when asked, so the object must still exist then.
 */
#include "platform/ui/UiElements.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTree.h"

namespace {

template <typename T>
const T* Enabled(const SceneObject& object) {
    const T* c = object.GetComponent<T>();
    return c && c->Enabled() ? c : nullptr;
}

// The widget kind of an object, most specific first; empty when it shows nothing.
std::string KindOf(const SceneObject& object, float alpha) {
    // Widgets are tested before Text and Image because they carry an Image themselves: a button
    // tested the other way round would be listed as "Image".
    if (Enabled<Button>(object)) return "Button";
    if (Enabled<Toggle>(object)) return "Toggle";
    if (Enabled<Slider>(object)) return "Slider";
    if (Enabled<InputField>(object)) return "InputField";
    if (Enabled<ScrollRect>(object)) return "ScrollRect";
    if (const Text* text = Enabled<Text>(object); text && text->TintedColor().a * alpha > 0)
        return "Text";
    if (const Image* image = Enabled<Image>(object); image && image->TintedColor().a * alpha > 0)
        return "Image";
    return "";
}

std::string LabelOf(const SceneObject& object) {
    // An input field answers with its own text even when that is empty, so its placeholder is not
    // taken for a label.
    if (const InputField* field = Enabled<InputField>(object)) return field->GetText();
    if (const Text* text = Enabled<Text>(object)) return text->PlainText();
    if (const Text* text = object.GetComponentInChildren<Text>()) return text->PlainText();
    return "";
}

bool InteractableOf(const SceneObject& object, const CanvasGroup::Effect& group) {
    // The raycaster passes over objects whose group does not block raycasts, so a widget there
    // gets no clicks and counts as not interactable.
    const Selectable* widget = Enabled<Selectable>(object);
    return widget && widget->IsInteractable() && group.blocksRaycasts;
}

}  // namespace

std::vector<UiElementInfo> UiElements::List(Engine& engine) {
    std::vector<UiElementInfo> list;
    UiTree::Walk(engine, [&list](const UiNode& node) {
        if (node.group.alpha <= 0 || !node.screenRect.Overlaps(node.clip)) return;
        const std::string kind = KindOf(*node.object, node.group.alpha);
        if (kind.empty()) return;
        // Cut to the part that shows, so the centre of the rectangle lies inside the clip even for
        // a half-scrolled item.
        list.push_back({node.object->Name(), kind, node.screenRect.Intersect(node.clip),
                        InteractableOf(*node.object, node.group), node.object});
    });
    return list;
}

std::string UiElementInfo::Label() const {
    return LabelOf(*object);
}

const UiElementInfo* UiElements::Find(const std::vector<UiElementInfo>& list,
                                      const std::string& name) {
    // The list is in draw order, so the search from the back meets the topmost of several equal
    // names first. The result points into the list and is good only while the list stays
    // unchanged.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}
