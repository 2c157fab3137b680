// The part of a UI image a filled image shows, as a polygon in the unit square (0..1, y up):
// a rectangle cut horizontally or vertically, or the sector a radial fill sweeps from its origin.
// The polygon is star-shaped around its first vertex, so a fan from it triangulates it.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"

class ImageFill {
public:
    static std::vector<Vector2> Shape(Image::FillMethod method, int origin, bool clockwise,
                                      float amount);
};
