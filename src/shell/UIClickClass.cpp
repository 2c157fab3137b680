/*
 * Forwards a pointer click to the assigned callback; with none assigned the click does nothing.
 */
#include "shell/UIClickClass.h"

void UIClickClass::OnPointerClick(const PointerEventData&) {
    if (ClickAction) ClickAction();
}
