/*
 * Turns anchors, pivot, offsets and scales into rectangles. Place recurses up the parent chain,
 * then PlaceIn applies each element's own anchors and scale on the way back down; nothing is
 * cached, so a changed field shows in the next call. Size and SizeIn stay in the element's own
 * units, while a Placement carries the accumulated scale. ScreenRect applies the canvas's mapping
 * to the screen last.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::SetSize(Vector2 size) {
    // Equal anchors pick a box of zero size, so SizeIn then returns sizeDelta alone.
    anchorMax = anchorMin;
    sizeDelta = size;
}

RectTransform* RectTransform::ParentRectTransform() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentRectTransform()) {
        const Vector2 size = parent->Size();
        // The origin is the parent's pivot: a parent 200 wide with pivot 0.5 gives x = -100.
        return {-parent->pivot.x * size.x, -parent->pivot.y * size.y, size.x, size.y};
    }
    if (const Canvas* canvas = Canvas::Of(GetObject())) return canvas->CanvasRect();
    return {0, 0, Canvas::c_referenceSize.x, Canvas::c_referenceSize.y};
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return Mul(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Vector2 RectTransform::Size() const {
    // A canvas's own rectangle is the canvas, whatever its anchors say.
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->CanvasRect().Size();
    return SizeIn(ParentRect().Size());
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent, Vector2 parentSize) const {
    // Anchors work in the parent's own units; the parent's placement maps them to the canvas.
    const Vector2 lo = Mul(anchorMin, parentSize), hi = Mul(anchorMax, parentSize);
    const Vector2 pivotLocal = lo + Mul(hi - lo, pivot) + anchoredPosition;
    const Vector3 ownScale = GetTransform().LocalScale();
    // Mirroring scales count by magnitude, so they never turn a width or height negative.
    const Vector2 scale = Mul(parent.scale, {std::abs(ownScale.x), std::abs(ownScale.y)});
    // Only the parent's scale moves the pivot, so the element's own scale grows it around that
    // point: pivot at 100, width 100, scale 2 and pivot 0.5 span 0 to 200.
    const Vector2 pivotCanvas = parent.rect.Min() + Mul(pivotLocal, parent.scale);
    const Vector2 size = Mul(SizeIn(parentSize), scale);
    return {{pivotCanvas.x - size.x * pivot.x, pivotCanvas.y - size.y * pivot.y, size.x, size.y},
            scale};
}

RectTransform::Placement RectTransform::Place() const {
    if (const Canvas* canvas = GetComponent<Canvas>()) return {canvas->CanvasRect(), {1, 1}};
    const RectTransform* parent = ParentRectTransform();
    const Placement outer = parent ? parent->Place() : Placement{ParentRect(), {1, 1}};
    return PlaceIn(outer, ParentRect().Size());
}

Rect RectTransform::CanvasRect() const {
    return Place().rect;
}

Vector2 RectTransform::CumulativeScale() const {
    return Place().scale;
}

Rect RectTransform::ScreenRect() const {
    const Rect canvasRect = CanvasRect();
    if (const Canvas* canvas = Canvas::Of(GetObject())) return canvas->ToScreen(canvasRect);
    return canvasRect;
}
