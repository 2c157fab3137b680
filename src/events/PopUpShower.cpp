/*
 * Awake registers the console commands, Start builds one button for each pop-up in the list, and
 * OnDestroy takes the commands back. Buttons and the named command both end in
 * PopUpsManager::ToQueue, but the command first goes through Find and waits for the map's start
 * signal. Whether a button can be pressed is worked out only when UpdateConditions runs, not
 * continuously.
 */
#include "events/PopUpShower.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "events/PopUp.h"
#include "events/PopUpsManager.h"
#include "events/PopupButton.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "worldmap/RegionFractionsSystem.h"

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII letters.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}
}  // namespace

// The console's commands exist as soon as the panel does, so commands given at launch find them.
void PopUpShower::Awake() {
    Register(GetEngine().GetServices().console);
}

// The command callbacks capture this panel by pointer, so they must be gone from the console
// before the panel is.
void PopUpShower::OnDestroy() {
    DebugConsole& console = GetEngine().GetServices().console;
    console.RemoveCommand(c_command);
    console.RemoveCommand(c_panelCommand);
}

void PopUpShower::Start() {
    if (!_buttonTemplate || !_buttonsParent) return;
    for (const Ref<PopUp>& popUp : _popUpsList) {
        if (!popUp) continue;
        SceneObject& object =
            GetObject().GetScene().Instantiate(_buttonTemplate, _buttonsParent.Get());
        PopupButton* button = object.GetComponent<PopupButton>();
        if (!button) throw GameError("The pop-up button template has no PopupButton");
        // The pop-up is assigned before Init, which reads it for the button's text and object
        // name.
        button->PopUp = popUp;
        button->Init();
        _buttons.push_back(button);
    }
}

void PopUpShower::Register(DebugConsole& console) {
    console.AddOptionalTextCommand(c_command, "List the pop-ups, or queue the one named",
                                   [this, &console](const std::string& name) {
                                       if (name.empty()) {
                                           List(console);
                                           return;
                                       }
                                       if (!Queue(name))
                                           throw GameError("No pop-up named \"" + name + "\"");
                                   });
    console.AddBoolCommand(c_panelCommand, "Show or hide the pop-up panel", [this](bool show) {
        if (_panel) _panel->SetActive(show);
        // Conditions may have changed while the panel was hidden, so the buttons are refreshed on
        // each showing.
        if (show) UpdateConditions();
    });
}

void PopUpShower::List(DebugConsole& console) const {
    for (const Ref<PopUp>& popUp : _popUpsList)
        if (popUp) console.Print(popUp->GetObject().Name());
}

// A pop-up asked for before the map is ready waits for it: it fills itself in from the map.
bool PopUpShower::Queue(const std::string& name) {
    // True means only that the name was found; the queueing happens later, in the listener, which
    // tests the reference again before using it.
    const Ref<PopUp> popUp = Find(name);
    if (!popUp) return false;
    RegionFractionsSystem::OnRegionsStart.AddListener([popUp] {
        if (popUp) PopUpsManager::ToQueue(*popUp);
    });
    return true;
}

// Both names are cut and lowered the same way, so "GiveProvEvent" and "GIVEPROV" both become
// "giveprov"; if two pop-ups share a name, the first in the list wins.
PopUp* PopUpShower::Find(const std::string& name) const {
    const std::string wanted = Lower(PopupButton::ShownName(name));
    for (const Ref<PopUp>& popUp : _popUpsList)
        if (popUp && Lower(PopupButton::ShownName(popUp->GetObject().Name())) == wanted)
            return popUp.Get();
    return nullptr;
}

void PopUpShower::UpdateConditions() {
    for (const Ref<PopupButton>& button : _buttons) {
        if (!button) continue;
        // The try sits inside the loop, so a condition that throws disables its own button and the
        // rest are still updated.
        try {
            if (button->PopUp && button->PopUp->ConditionToShow())
                button->SetActive();
            else
                button->SetInactive();
        } catch (const std::exception& e) {
            Log::Error(typeid(e).name());
            button->SetInactive();
        }
    }
}
