/*
 * Keeps an on/off flag and mirrors it into the enabled state of a linked graphic.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    // State and mark are updated first, so a listener that reads IsOn gets the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(_isOn);
}
