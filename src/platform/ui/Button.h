// A pressable button: a click (press and release on it) invokes onClick while it is
// interactable, with the scene's tap sound.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

class Button final : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override;
    // What a click does, for code that presses the button itself.
    void Press();
};
