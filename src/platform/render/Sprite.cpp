/*
 * Builds image and polygon sprites through factories that fill a private object and hand it out as
 * a pointer to const. Polygon input is checked before anything is built. Local bounds are worked
 * out once here, and sizes and pixel density are later read from them.
 */
#include "platform/render/Sprite.h"

#include "platform/core/GameError.h"

namespace {
Rect BoundsOf(const std::vector<Vector2>& points) {
    // An empty list has no front element to start from, so it gets a zero rectangle.
    if (points.empty()) return {};
    Vector2 lo = points.front(), hi = points.front();
    for (Vector2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}
}  // namespace

SpritePtr Sprite::MakeImage(std::string name, std::string texture, Rect rect, Vector2 size,
                            Vector2 pivot) {
    // The constructor is private, which std::make_shared could not call.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_kind = Kind::Image;
    sprite->_name = std::move(name);
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    // Places the pivot at the local origin: size 2 by 4 with pivot (0.5, 0) gives x -1, y 0, width
    // 2, height 4.
    sprite->_bounds = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return sprite;
}

SpritePtr Sprite::MakePolygon(std::string name, std::vector<Vector2> vertices,
                              std::vector<uint32_t> triangles) {
    if (triangles.size() % 3 != 0)
        throw GameError("Polygon sprite \"" + name + "\" has a broken triangle list");
    for (uint32_t index : triangles)
        if (index >= vertices.size())
            throw GameError("Polygon sprite \"" + name + "\" refers to a missing vertex");
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->_kind = Kind::Polygon;
    sprite->_name = std::move(name);
    // The bounds must be taken before the next line moves the vertices away.
    sprite->_bounds = BoundsOf(vertices);
    sprite->_vertices = std::move(vertices);
    sprite->_triangles = std::move(triangles);
    return sprite;
}

float Sprite::PixelsPerUnit() const {
    // The width test also keeps the division below from dividing by zero; 100 pixels over 2 units
    // gives 50.
    if (_kind != Kind::Image || _bounds.width <= 0) return 0;
    return _rect.width / _bounds.width;
}
