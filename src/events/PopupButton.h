// A button of the debug pop-up panel: shows its pop-up's name without "Event" and queues the
// pop-up when pressed.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class PopUp;
class Text;

class PopupButton final : public Component {
public:
    Ref<::PopUp> PopUp;

    // The name the button shows: "GiveProvEvent" shows "GiveProv".
    static std::string ShownName(const std::string& popUpName);

    void Init();
    void TaskOnClick();
    void SetActive() { SetUsable(true); }
    void SetInactive() { SetUsable(false); }
    Button* GetButton() const { return _button.Get(); }

private:
    void SetUsable(bool usable);

    Ref<Text> _text;
    Ref<Button> _button;
};
