#include "platform/ui/Button.h"

#include "platform/ui/TapSound.h"

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Heard before the listeners run: a press that loads another scene still sounds.
    TapSound::Play(GetEngine());
    onClick.Invoke();
}
