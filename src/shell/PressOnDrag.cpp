/*
 * Sends both gestures to the button on the same object; without a button there, they do nothing.
 */
#include "shell/PressOnDrag.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void PressOnDrag::OnBeginDrag(const PointerEventData&) {
    Press();
}

void PressOnDrag::OnScroll(const PointerEventData&) {
    Press();
}

void PressOnDrag::Press() {
    if (Button* button = GetObject().GetComponent<Button>()) button->Press();
}
