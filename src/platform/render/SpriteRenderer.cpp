/*
 * Computes a sprite's axis-aligned world box by mirroring and transforming its local corners.
 */
#include "platform/render/SpriteRenderer.h"

#include <array>

#include "platform/core/Transform.h"

Rect SpriteRenderer::WorldBounds() const {
    const Transform& transform = GetTransform();
    if (!sprite) return Rect::MinMax(transform.Position().XY(), transform.Position().XY());
    const Rect& local = sprite->Bounds();
    // Rotation can make any corner the outermost, so all four are needed: a unit square turned 45
    // degrees has a box about 1.41 wide.
    const std::array<Vector2, 4> corners{local.Min(), Vector2{local.xMax(), local.yMin()},
                                         local.Max(), Vector2{local.xMin(), local.yMax()}};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner : corners) {
        // Flips mirror about the object's origin, so an off-centre pivot moves the box as well.
        const Vector2 mirrored{flipX ? -corner.x : corner.x, flipY ? -corner.y : corner.y};
        const Vector2 p = transform.TransformPoint(mirrored).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}
