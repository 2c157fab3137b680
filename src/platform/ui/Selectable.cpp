#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

void Selectable::Awake() {
    if (!_target) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    _pressed = false;
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::On(GetObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = _target.Get(); old && old->_tintSource == this) old->_tintSource = nullptr;
    _target = graphic;
    if (graphic) graphic->_tintSource = this;
}

Color Selectable::Tint() const {
    Color c = colors.normalColor;
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (_pressed)
        c = colors.pressedColor;
    return c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
}
