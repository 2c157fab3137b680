// Base of the widgets a player presses (buttons, toggles, sliders, input fields): whether they
// take input, and the tint their target graphic shows when normal, highlighted, pressed or
// disabled.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Graphic;
class ScrollRect;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component {
public:
    bool interactable = true;
    ColorBlock colors;

    // Interactable and not switched off by a canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic that shows the state (by default the graphic on the same object).
    Graphic* TargetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Color Tint() const;

    // Under the pointer now (the mouse hovers over it or a child of it).
    bool IsHighlighted() const;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    // Drags and the wheel on a widget inside a scroll view move the scroll view, so a list of
    // buttons scrolls wherever it is touched.
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    ScrollRect* EnclosingScroll() const;

    Ref<Graphic> _target;
    bool _pressed = false;
};
