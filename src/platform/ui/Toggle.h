// An on/off switch: a click flips isOn, shows or hides its check mark graphic and reports the
// new state.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

class Graphic;

class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark, shown while on

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);  // reports a change
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData&) override;

private:
    void Awake() override;
    void ShowState();

    bool _isOn = false;
};
