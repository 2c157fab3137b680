// A coloured sprite (or a plain rectangle without one) filling its rectangle; a filled image
// shows only fillAmount of itself, cut horizontally, vertically or radially.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise unless fillClockwise is off.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1

private:
    float _fillAmount = 1;
};
