// Gathers everything the world shows this frame, in draw order, with world-space geometry and
// final colours, so the front end only paints and tests can check the order without a window.
#pragma once

#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

class Engine;
class SpriteRenderer;
class LineRenderer;

// The place of a drawable in the draw order: one (layer order, order in layer, creation order)
// step per enclosing sorting group, outermost first, then the renderer's own step.
struct SortKey {
    struct Step {
        int layer = 0, order = 0, creation = 0;
        auto operator<=>(const Step&) const = default;
    };
    std::vector<Step> steps;
    bool operator<(const SortKey& o) const { return steps < o.steps; }
    bool operator==(const SortKey& o) const = default;
};

struct SpriteDrawable {
    const SpriteRenderer* renderer;
    SpritePtr sprite;
    Vector3 position;  // world position of the object (the sprite's pivot)
    float angle;       // world rotation in degrees
    Vector2 scale;     // world scale, negative when mirrored (flips included)
    Color color;
};

struct LineDrawable {
    const LineRenderer* renderer;
    std::vector<Vector3> points;  // world space
    float startWidth, endWidth;
    Color startColor, endColor;  // line colours times the material's tint
    Material material;
    bool tile;  // texture repeats once per world unit instead of stretching
};

struct Drawable {
    SortKey key;
    std::variant<SpriteDrawable, LineDrawable> item;
};

class RenderQueue {
public:
    // Every enabled renderer on an active object with something to draw, lowest key first.
    static std::vector<Drawable> Collect(Engine& engine);

private:
    // Lowest key first, drawables of one key in the order given.
    static std::vector<Drawable> InDrawOrder(std::vector<Drawable> drawables);
};
