/*
 * Moves the content by changing its anchoredPosition. Drag, wheel and coasting go through
 * MoveContent, which applies the axis switches and the movement type; SpringBack and
 * SetNormalizedPosition write the position themselves. Limits are measured on canvas rectangles
 * and converted back to the units of the content's parent. A drag leaves its last speed in
 * _velocity, which LateUpdate spends once the drag has ended.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
// How far content edges [lo, hi] sit outside where they cover the view [vlo, vhi]; content
// smaller than the view sticks to the high edge (the top) or the low edge (the left).
float AxisOvershoot(float lo, float hi, float vlo, float vhi, bool stickHigh) {
    // The result is what to subtract from the position. With a view of 0..100, content at 20..220
    // gives 20 and content at -150..50 gives -50; small content at 0..40 sticking high gives -60,
    // which lifts it to 60..100.
    if (hi - lo <= vhi - vlo) return stickHigh ? hi - vhi : lo - vlo;
    if (lo > vlo) return lo - vlo;
    if (hi < vhi) return hi - vhi;
    return 0;
}

float AxisPosition(float lo, float size, float vlo, float vsize) {
    const float free = size - vsize;
    // Content 200 long with its low edge at -50 in a view of 0..100 gives 50 / 100 = 0.5. Without
    // free length the answer is 0, which also avoids dividing by zero.
    return free > 0 ? Mathf::Clamp01((vlo - lo) / free) : 0.f;
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

Vector2 ScrollRect::CanvasToContentUnits(Vector2 canvasDelta) const {
    // anchoredPosition counts in the parent's units, so the parent's scale applies and not the
    // content's own: 10 canvas pixels at scale 2 are 5 units. A zero scale yields no movement.
    const RectTransform* parent = content ? content->ParentRectTransform() : nullptr;
    const Vector2 k = parent ? parent->CumulativeScale() : Vector2{1, 1};
    return {k.x > 0 ? canvasDelta.x / k.x : 0, k.y > 0 ? canvasDelta.y / k.y : 0};
}

Vector2 ScrollRect::Overshoot(Vector2 anchoredPosition) const {
    RectTransform* area = content.Get();
    RectTransform* view = Viewport();
    if (!area || !view) return {};
    const Vector2 saved = area->anchoredPosition;
    // Tries the position on the real element, measures, and puts the old one back before
    // returning, so the const method leaves no change behind.
    area->anchoredPosition = anchoredPosition;
    const Rect c = area->CanvasRect(), v = view->CanvasRect();
    area->anchoredPosition = saved;
    return CanvasToContentUnits({AxisOvershoot(c.xMin(), c.xMax(), v.xMin(), v.xMax(), false),
                                 AxisOvershoot(c.yMin(), c.yMax(), v.yMin(), v.yMax(), true)});
}

void ScrollRect::MoveContent(Vector2 delta, bool allowOvershoot) {
    RectTransform* area = content.Get();
    if (!area) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vector2 next = area->anchoredPosition + delta;
    const bool hold = movementType == MovementType::Clamped ||
                      (movementType == MovementType::Elastic && !allowOvershoot);
    // Subtracting the overshoot lands the content exactly on its limit. This covers both axes,
    // including one whose delta was zeroed above.
    if (hold) next -= Overshoot(next);
    if (next == area->anchoredPosition) return;
    area->anchoredPosition = next;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!_dragging) return;
    const Canvas* canvas = Canvas::Of(GetObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // From screen pixels to canvas pixels by the scale factor, then to content units.
    const Vector2 delta = CanvasToContentUnits(e.delta / (scale > 0 ? scale : 1.f));
    MoveContent(delta, true);
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    // Overwritten by each drag event, so the last one sets the speed of the coasting.
    if (dt > 0) _velocity = delta / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    // Wheel up shows what is above (or, in a sideways list, what is to the left).
    const float step = e.scrollDelta.y * scrollSensitivity;
    // One notch up at sensitivity 40 moves the content down by 40. With both axes on, the wheel
    // drives the vertical one.
    const Vector2 delta = vertical ? Vector2{0, -step} : Vector2{step, 0};
    _velocity = {};
    MoveContent(delta, false);
}

void ScrollRect::LateUpdate() {
    RectTransform* area = content.Get();
    if (!area || _dragging) return;
    const float dt = GetEngine().GetTime().unscaledDeltaTime;
    // Coasting comes first, so an overshoot it causes is already pulled back in the same frame;
    // SpringBack then clears the velocity, which ends the coasting at the edge.
    Coast(dt);
    if (movementType == MovementType::Elastic) SpringBack(dt);
}

void ScrollRect::Coast(float dt) {
    if (!inertia || _velocity.SqrMagnitude() < 1) {
        _velocity = {};
        return;
    }
    MoveContent(_velocity * dt, movementType == MovementType::Elastic);
    // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is
    // 135 after one second, in one step or in many.
    _velocity *= std::pow(decelerationRate, dt);
}

// Needs content to be set; LateUpdate checks it first.
void ScrollRect::SpringBack(float dt) {
    RectTransform* area = content.Get();
    const Vector2 over = Overshoot(area->anchoredPosition);
    if (over == Vector2{}) return;
    // Most of the way back within `elasticity` seconds; the last half pixel snaps.
    const float keep = elasticity > 0 ? std::exp(-3 * dt / elasticity) : 0.f;
    const Vector2 back = over.SqrMagnitude() < 0.25f ? over : over * (1 - keep);
    area->anchoredPosition -= back;
    _velocity = {};
    onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* area = content.Get();
    RectTransform* view = Viewport();
    if (!area || !view) return {};
    const Rect c = area->CanvasRect(), v = view->CanvasRect();
    return {AxisPosition(c.xMin(), c.width, v.xMin(), v.width),
            AxisPosition(c.yMin(), c.height, v.yMin(), v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* area = content.Get();
    RectTransform* view = Viewport();
    if (!area || !view) return;
    const Rect c = area->CanvasRect(), v = view->CanvasRect();
    const Vector2 t{Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)};
    // Where the content's low edge must be for this position; move it by the difference.
    const Vector2 want{v.xMin() - std::max(0.f, c.width - v.width) * t.x,
                       v.yMin() - std::max(0.f, c.height - v.height) * t.y};
    area->anchoredPosition += CanvasToContentUnits(want - c.Min());
    _velocity = {};
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    // The other axis is read and passed back in, and any coasting stops as well.
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}
