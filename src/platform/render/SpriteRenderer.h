// Draws one sprite at its object's transform with a colour; a negative x or y scale mirrors it
// like flipX/flipY.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

class SpriteRenderer final : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // A polygon sprite gets a thin border in a darker shade of its colour (provinces).
    bool outlined = false;

    // The world-space box around the drawn sprite (a point at the object when it has none).
    Rect WorldBounds() const;
};
