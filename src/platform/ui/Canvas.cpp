/*
 * Converts between screen pixels and reference pixels, and links the canvas to the pointer events.
 * Both directions use one scale, worked out afresh from the engine's current screen on each call,
 * so nothing has to be updated when the screen size changes. The canvas is registered as a
 * raycaster from OnEnable to OnDisable, and hands its rays to UiRaycaster.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRaycaster.h"

float Canvas::ScaleFactor(const Screen& screen) {
    // A 1080x2400 screen gives min(1, 1.25) = 1, so SizeFor returns 1080x2400: the canvas grows in
    // height only.
    return std::min(float(screen.width) / c_referenceSize.x,
                    float(screen.height) / c_referenceSize.y);
}

Vector2 Canvas::SizeFor(const Screen& screen) {
    const float scale = ScaleFactor(screen);
    // A screen without width or height has scale 0, which must not become a divisor.
    if (scale <= 0) return c_referenceSize;
    return {float(screen.width) / scale, float(screen.height) / scale};
}

float Canvas::ScaleFactor() const {
    return ScaleFactor(GetEngine().GetScreen());
}

Rect Canvas::CanvasRect() const {
    const Vector2 size = SizeFor(GetEngine().GetScreen());
    return {0, 0, size.x, size.y};
}

Rect Canvas::ToScreen(const Rect& r) const {
    const float k = ScaleFactor();
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const {
    const float k = ScaleFactor();
    return k > 0 ? p / k : p;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::Raycast(Vector2 screen, std::vector<PointerHit>& out) {
    UiRaycaster::Raycast(*this, screen, out);
}

void Canvas::OnEnable() {
    GetInput().Events().AddRaycaster(*this);
}

void Canvas::OnDisable() {
    GetInput().Events().RemoveRaycaster(*this);
}
