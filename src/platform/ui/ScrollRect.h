// A scroll view: content larger than the viewport moves under it by drag and by the wheel.
// Clamped keeps the content covering the viewport; Elastic lets it overshoot while dragged and
// springs back; Unrestricted never holds it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RectTransform;

class ScrollRect final : public Component {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll rect's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;       // seconds the spring-back takes, about
    float scrollSensitivity = 40;  // reference pixels per wheel notch
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of coasting
    Event<Vector2> onValueChanged;

    // 0..1 per axis: 0 = left / bottom end of the content shown, 1 = right / top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

private:
    void LateUpdate() override;
    RectTransform* Viewport() const;
    // How far the content sits outside its allowed range, in content pixels.
    Vector2 Overshoot(Vector2 anchoredPosition) const;
    void MoveContent(Vector2 delta, bool allowOvershoot);
    Vector2 CanvasToContentUnits(Vector2 canvasDelta) const;
    void Coast(float dt);       // inertia after a drag
    void SpringBack(float dt);  // elastic return into range

    Vector2 _velocity;
    bool _dragging = false;
};
