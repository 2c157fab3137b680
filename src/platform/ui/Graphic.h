// Base of the UI elements that draw something (images, texts): a colour and whether the element
// catches pointer rays. A button or other selectable tints the graphic it targets.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

class RectTransform;
class Selectable;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& Rect() const;  // added with the graphic when missing
    // Colour times the tint of the selectable that targets this graphic.
    Color TintedColor() const;

protected:
    void Awake() override;

private:
    friend class Selectable;
    Ref<Selectable> _tintSource;
};
