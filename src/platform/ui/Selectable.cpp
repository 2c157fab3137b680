/*
 * Tracks the pressed state and derives the tint from it on request, together with interactability
 * and hover. The target graphic and the selectable point at each other, and SetTargetGraphic keeps
 * both ends in step. Drag and wheel events are handed to the nearest active scroll view above.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

void Selectable::Awake() {
    if (!_target) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    // A widget disabled in mid-press must not come back looking pressed.
    _pressed = false;
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::On(GetObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Released only if still ours, as another selectable may have claimed the graphic since.
    if (Graphic* old = _target.Get(); old && old->_tintSource == this) old->_tintSource = nullptr;
    _target = graphic;
    if (graphic) graphic->_tintSource = this;
}

Color Selectable::Tint() const {
    Color c = colors.normalColor;
    // The order sets the priority: a pressed widget under the pointer shows pressedColor, and a
    // disabled one shows disabledColor whatever else holds.
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (_pressed)
        c = colors.pressedColor;
    else if (IsHighlighted())
        c = colors.highlightedColor;
    return c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Unconditional, so a widget that stops being interactable during a press is still released.
    _pressed = false;
}

bool Selectable::IsHighlighted() const {
    for (const SceneObject* o = GetEngine().GetInput().Events().Hovered(); o; o = o->Parent())
        if (o == &GetObject()) return true;
    return false;
}

ScrollRect* Selectable::EnclosingScroll() const {
    // Disabled scroll views are passed over in favour of one further up.
    for (const SceneObject* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}

void Selectable::OnBeginDrag(const PointerEventData& e) {
    // Must be forwarded as well as OnDrag: the scroll view ignores drags until this has marked it
    // as dragging.
    if (ScrollRect* scroll = EnclosingScroll()) scroll->OnBeginDrag(e);
}

void Selectable::OnDrag(const PointerEventData& e) {
    if (ScrollRect* scroll = EnclosingScroll()) scroll->OnDrag(e);
}

void Selectable::OnEndDrag(const PointerEventData& e) {
    if (ScrollRect* scroll = EnclosingScroll()) scroll->OnEndDrag(e);
}

void Selectable::OnScroll(const PointerEventData& e) {
    if (ScrollRect* scroll = EnclosingScroll()) scroll->OnScroll(e);
}
