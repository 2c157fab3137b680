/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Changes
 * of value go through Set, which clamps, rounds, redraws and then notifies; pointer input reaches
 * it as a fraction of the slider's screen rectangle.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/input/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace {
bool Horizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    // std::clamp in Set needs min <= max, so a lower max is raised to min.
    _max = std::max(min, max);
    Set(_value, true);
    // Set returns early when the value is unchanged, yet its fraction may differ: 5 is 0.5 of
    // 0..10 but 0.25 of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0.f;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(_min + (_max - _min) * Mathf::Clamp01(t));
}

bool Slider::Set(float value, bool notify) {
    float v = std::clamp(value, _min, _max);
    if (_wholeNumbers) v = std::round(v);
    // No change, no event: with whole numbers, a drag reports only when it reaches another whole
    // value.
    if (v == _value) return false;
    _value = v;
    // Redrawn before the event, so listeners find the visuals up to date.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
    return true;
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e);
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!draggable || !IsActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect area = rect->ScreenRect();
    const float along = Horizontal(direction) ? (e.position.x - area.x) / area.width
                                              : (e.position.y - area.y) / area.height;
    // A rectangle of zero width or height divides by zero; the infinity or NaN is dropped here.
    if (!std::isfinite(along)) return;
    const float t = Mathf::Clamp01(along);
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal = Horizontal(direction);
    // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    const float from = Reversed(direction) ? 1 - t : 0.f;
    const float to = Reversed(direction) ? 1.f : t;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = horizontal ? Vector2{from, 0} : Vector2{0, from};
        fill->anchorMax = horizontal ? Vector2{to, 1} : Vector2{1, to};
        fill->anchoredPosition = {};
        // Without offsets the fill matches its anchor box exactly and follows the parent's size.
        fill->sizeDelta = {};
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = Reversed(direction) ? 1 - t : t;
        // Both anchors share one point along the slider, so the handle's length there comes from
        // its own sizeDelta, which is left alone.
        handle->anchorMin = horizontal ? Vector2{at, 0} : Vector2{0, at};
        handle->anchorMax = horizontal ? Vector2{at, 1} : Vector2{1, at};
        handle->anchoredPosition = {};
    }
}
