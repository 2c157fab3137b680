#include "frontend/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace {
const std::vector<Vector2> c_wholeSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

std::vector<Vector2> Horizontal(int origin, float a) {
    if (origin == 1) return {{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}};
    return {{0, 0}, {a, 0}, {a, 1}, {0, 1}};
}

std::vector<Vector2> Vertical(int origin, float a) {
    if (origin == 1) return {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}};
    return {{0, 0}, {1, 0}, {1, a}, {0, a}};
}

// Where a ray from the centre at `degrees` leaves the square.
Vector2 Edge(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(r), std::sin(r)};
    return Vector2{0.5f, 0.5f} + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

// The sector from the origin's side, swept by amount of a full turn: the centre, the start on the
// edge, every corner passed, the end.
std::vector<Vector2> Radial(int origin, bool clockwise, float a) {
    const float start = -90.f + 90.f * float(((origin % 4) + 4) % 4);
    const float sweep = 360.f * a * (clockwise ? -1.f : 1.f);
    std::vector<Vector2> shape{{0.5f, 0.5f}, Edge(start)};
    // Corners sit at 45 + 90k degrees; walk them in the sweep's direction.
    const float step = clockwise ? -90.f : 90.f;
    float corner = clockwise ? std::floor((start - 45.f) / 90.f) * 90.f + 45.f
                             : std::ceil((start - 45.f) / 90.f) * 90.f + 45.f;
    if (corner == start) corner += step;
    while (std::abs(corner - start) < std::abs(sweep)) {
        shape.push_back(Edge(corner));
        corner += step;
    }
    shape.push_back(Edge(start + sweep));
    return shape;
}
}  // namespace

std::vector<Vector2> ImageFill::Shape(Image::FillMethod method, int origin, bool clockwise,
                                      float amount) {
    const float a = Mathf::Clamp01(amount);
    if (a <= 0) return {};
    if (a >= 1) return c_wholeSquare;
    switch (method) {
        case Image::FillMethod::Horizontal:
            return Horizontal(origin, a);
        case Image::FillMethod::Vertical:
            return Vertical(origin, a);
        case Image::FillMethod::Radial360:
            return Radial(origin, clockwise, a);
    }
    return c_wholeSquare;
}
