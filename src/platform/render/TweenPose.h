// How far an animated object is drawn from its rest: moved, stretched, turned and flashed
// around its own centre, in its own frame. Offsets count in sizes of the object (its largest
// sprite's half height), so one move fits a ball of any size.
#pragma once

#include "platform/core/Math.h"

struct TweenPose {
    Vector2 offset;       // object sizes; y is the object's up
    Vector2 scale{1, 1};  // along the object's own axes
    float angle = 0;      // degrees, counter-clockwise
    float flash = 0;      // share of the way from the sprite's colour to flashColor, 0 … 1
    Color flashColor = Color::White();

    // Both poses at once: offsets and turns add, stretches multiply, the stronger flash shows.
    TweenPose& operator+=(const TweenPose& other);
    bool AtRest() const;
    // A sprite colour as the pose shows it; the sprite's own alpha is kept.
    Color Tint(Color color) const;
};
