/*
 * Init binds the button to its pop-up, and a click puts that pop-up in the queue without testing
 * its condition again; only the interactable flag reflects the condition.
 */
#include "events/PopupButton.h"

#include "events/PopUpsManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

std::string PopupButton::ShownName(const std::string& popUpName) {
    static constexpr std::string_view c_event = "Event";
    std::string name = popUpName;
    // The search restarts from the beginning after each cut, so a match formed by joining the two
    // ends goes too: "EvEventent" becomes "Event", then an empty string.
    for (size_t at = name.find(c_event); at != std::string::npos; at = name.find(c_event))
        name.erase(at, c_event.size());
    return name;
}

void PopupButton::Init() {
    _button = GetComponent<Button>();
    if (_button) _button->onClick.AddListener([this] { TaskOnClick(); });
    GetObject().SetActive(true);
    GetTransform().SetLocalScale({1, 1, 1});
    _text = GetObject().GetComponentInChildren<Text>(true);
    if (!PopUp) return;
    const std::string shown = ShownName(PopUp->GetObject().Name());
    if (_text) _text->SetText(shown);
    // Named after its pop-up, so a script can press the button of a chosen one.
    GetObject().SetName("PopUp " + shown);
}

void PopupButton::TaskOnClick() {
    if (PopUp) PopUpsManager::ToQueue(*PopUp);
}

void PopupButton::SetUsable(bool usable) {
    if (_button) _button->interactable = usable;
}
