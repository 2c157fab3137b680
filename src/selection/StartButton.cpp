/*
 * Switches clicking and opacity together; either reference may be unset without stopping the other
 * from changing.
 */
#include "selection/StartButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void StartButton::MakeActive() {
    if (_button) _button->interactable = true;
    if (_canvasGroup) _canvasGroup->alpha = 1;
}

void StartButton::MakeInactive() {
    if (_button) _button->interactable = false;
    if (_canvasGroup) _canvasGroup->alpha = c_inactiveAlpha;
}
