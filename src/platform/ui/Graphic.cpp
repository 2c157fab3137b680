/*
 * Gives a graphic its rectangle and works out the colour it is drawn in.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

void Graphic::Awake() {
    // Called for its side effect: it adds the RectTransform if the object has none.
    Rect();
}

RectTransform& Graphic::Rect() const {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return GetObject().AddComponent<RectTransform>();
}

Color Graphic::TintedColor() const {
    const Selectable* source = _tintSource.Get();
    // A selectable that now targets another graphic no longer tints this one.
    if (!source || source->TargetGraphic() != this) return color;
    const Color tint = source->Tint();
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}
