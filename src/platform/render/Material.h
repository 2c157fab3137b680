// What a line is painted with: a texture of the atlas (or none for a plain colour), its tint,
// and the offset/scale of the texture along the line, which animations move.
#pragma once

#include <string>

#include "platform/core/Math.h"

struct Material {
    std::string texture;  // atlas sprite name; empty = solid colour
    Color color = Color::White();
    Vector2 textureOffset;
    Vector2 textureScale{1, 1};
};
