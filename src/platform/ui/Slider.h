// A value between minValue and maxValue shown by a fill (and an optional handle) along its
// rectangle; pressing or dragging on it sets the value from the pointer's position.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

class RectTransform;

class Slider final : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    bool draggable = true;          // false: a display bar that ignores the pointer

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetRange(float min, float max);  // the value is clamped into the new range
    void SetWholeNumbers(bool whole);     // the value is rounded at once

    float Value() const { return _value; }
    void SetValue(float value);  // clamped (and rounded), reports a change
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    bool HandlesPointer() const override { return draggable; }
    void OnPointerDown(const PointerEventData& e) override;
    // A slider keeps its drags to itself, even inside a scroll view.
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    void Awake() override;
    void SetFromPointer(const PointerEventData& e);
    bool Set(float value, bool notify);
    void UpdateVisuals();

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
};
