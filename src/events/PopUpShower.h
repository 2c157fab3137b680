// The debug panel of pop-ups: one button per pop-up of its list, which queues it; and the console
// command "popup", which lists the pop-ups or queues one by name once the map is ready.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class DebugConsole;
class PopUp;
class PopupButton;
class SceneObject;

class PopUpShower final : public Component {
public:
    static constexpr const char* c_command = "popup";
    static constexpr const char* c_panelCommand = "popup.panel";

    // Set in the scene: the pop-ups, the button template (carries a PopupButton) and the
    // buttons' container; the panel the console shows and hides.
    std::vector<Ref<PopUp>> _popUpsList;
    ObjectTemplate _buttonTemplate;
    Ref<SceneObject> _buttonsParent;
    Ref<SceneObject> _panel;

    // Makes usable the buttons whose pop-up may be offered now.
    void UpdateConditions();
    // Queues the pop-up named so (its object's name, with or without "Event", any letter
    // case); false when the list has none of that name.
    bool Queue(const std::string& name);
    const std::vector<Ref<PopupButton>>& Buttons() const { return _buttons; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Register(DebugConsole& console);
    void List(DebugConsole& console) const;
    PopUp* Find(const std::string& name) const;

    std::vector<Ref<PopupButton>> _buttons;
};
