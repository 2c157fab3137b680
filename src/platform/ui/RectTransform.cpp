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
        return {-parent->pivot.x * size.x, -parent->pivot.y * size.y, size.x, size.y};
    }
    if (const Canvas* canvas = Canvas::Of(GetObject())) return canvas->CanvasRect();
    return {0, 0, Canvas::c_referenceSize.x, Canvas::c_referenceSize.y};
}

Vector2 RectTransform::Size() const {
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->CanvasRect().Size();
    const Vector2 parent = ParentRect().Size();
    return Mul(anchorMax - anchorMin, parent) + sizeDelta;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    // A canvas's own rectangle is the canvas, whatever its anchors say.
    if (const Canvas* canvas = GetComponent<Canvas>()) return {canvas->CanvasRect(), {1, 1}};
    Frame parent{ParentRect(), {1, 1}};
    if (const RectTransform* p = ParentRectTransform()) parent = p->ComputeFrame();
    // Anchors work in the parent's own (unscaled) units, then the parent's frame maps them.
    const Vector2 parentSize = ParentRect().Size();
    const Vector2 lo = Mul(anchorMin, parentSize), hi = Mul(anchorMax, parentSize);
    const Vector2 size = hi - lo + sizeDelta;
    const Vector2 pivotLocal = lo + Mul(hi - lo, pivot) + anchoredPosition;
    const Vector3 ownScale = GetTransform().LocalScale();
    const Vector2 scale = Mul(parent.scale, {std::abs(ownScale.x), std::abs(ownScale.y)});
    const Vector2 pivotCanvas = parent.rect.Min() + Mul(pivotLocal, parent.scale);
    const Vector2 scaledSize = Mul(size, scale);
    return {{pivotCanvas.x - scaledSize.x * pivot.x, pivotCanvas.y - scaledSize.y * pivot.y,
             scaledSize.x, scaledSize.y},
            scale};
}

Rect RectTransform::CanvasRect() const {
    return ComputeFrame().rect;
}

Vector2 RectTransform::CumulativeScale() const {
    return ComputeFrame().scale;
}

Rect RectTransform::ScreenRect() const {
    const Rect canvasRect = CanvasRect();
    if (const Canvas* canvas = Canvas::Of(GetObject())) return canvas->ToScreen(canvasRect);
    return canvasRect;
}
