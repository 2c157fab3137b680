/*
 * Answers which shapes of a list meet a world rectangle by looking only in the grid cells that
 * rectangle covers. `Update` compares the shapes' places with the ones it holds and rebuilds
 * bounds and grid only on a difference; `Meeting` then reads that grid. Both filling and lookup go
 * through `Cells`, so a shape and a query that meet share a cell. The indices found refer to the
 * list last given to `Update`, which therefore has to come first.
 */
#include "frontend/BackdropShapeIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"

namespace {
// Cells along the longer side of the shapes' bounds: enough that a strip meets few provinces,
// few enough that a province sits in few cells.
constexpr int c_cellsAlong = 64;

Vector2 Rotate(Vector2 p, float degrees) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
}  // namespace

void BackdropShapeIndex::Update(const std::vector<BackdropKey::Shape>& shapes) {
    bool same = shapes.size() == _places.size();
    // Compared position by position: a mere reordering also rebuilds, because the results are
    // indices into the list.
    for (size_t i = 0; same && i < shapes.size(); ++i) same = PlaceOf(shapes[i]) == _places[i];
    if (same) return;
    _places.clear();
    for (const BackdropKey::Shape& shape : shapes) _places.push_back(PlaceOf(shape));
    Build();
}

// The list returned is a member that the next call overwrites.
const std::vector<uint32_t>& BackdropShapeIndex::Meeting(const Rect& world) {
    _found.clear();
    int column0 = 0, row0 = 0, column1 = 0, row1 = 0;
    if (!Cells(world, column0, row0, column1, row1)) return _found;
    ++_query;
    for (int row = row0; row <= row1; ++row)
        for (int column = column0; column <= column1; ++column)
            for (uint32_t i : _cells[size_t(row * _columns + column)]) {
                // A shape spanning several cells turns up once in each; the stamp lets it in once
                // per query without clearing `_seen` between queries.
                if (_seen[i] == _query || !_bounds[i].Overlaps(world)) continue;
                _seen[i] = _query;
                _found.push_back(i);
            }
    // Cells yield shapes in grid order; sorting restores the list's order, in which later shapes
    // are painted over earlier ones.
    std::sort(_found.begin(), _found.end());
    return _found;
}

BackdropShapeIndex::Place BackdropShapeIndex::PlaceOf(const BackdropKey::Shape& shape) {
    return {shape.sprite, shape.position, shape.angle, shape.scale};
}

// The world rectangle round the sprite's bounds as the shape places, scales and turns them.
Rect BackdropShapeIndex::BoundsOf(const Place& place) {
    if (!place.sprite) return {place.position.x, place.position.y, 0, 0};
    const Rect& b = place.sprite->Bounds();
    Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    for (Vector2 corner :
         {b.Min(), Vector2{b.xMax(), b.yMin()}, b.Max(), Vector2{b.xMin(), b.yMax()}}) {
        // Scaled, then turned, then moved: at scale 2 and 90 degrees, corner (1, 0) lands at (0,
        // 2) from the position.
        const Vector2 p =
            Rotate({corner.x * place.scale.x, corner.y * place.scale.y}, place.angle) +
            Vector2{place.position.x, place.position.y};
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

void BackdropShapeIndex::Build() {
    _bounds.clear();
    Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    for (const Place& place : _places) {
        const Rect& bounds = _bounds.emplace_back(BoundsOf(place));
        min = {std::min(min.x, bounds.xMin()), std::min(min.y, bounds.yMin())};
        max = {std::max(max.x, bounds.xMax()), std::max(max.y, bounds.yMax())};
    }
    _seen.assign(_places.size(), 0);
    // Stamps start at 0 and `Meeting` counts up before searching, so a fresh shape never looks
    // already found.
    _query = 0;
    _cells.clear();
    _columns = _rows = 0;
    if (_places.empty()) return;
    _world = Rect::MinMax(min, max);
    // Square cells: bounds of 128 by 50 give side 2, so 64 columns and 25 rows. The floor avoids
    // dividing by zero when the shapes share one point.
    const float side = std::max({_world.width, _world.height, 1e-6f}) / c_cellsAlong;
    _columns = std::max(1, int(std::ceil(_world.width / side)));
    _rows = std::max(1, int(std::ceil(_world.height / side)));
    _cells.resize(size_t(_columns * _rows));
    for (uint32_t i = 0; i < _bounds.size(); ++i) {
        int column0 = 0, row0 = 0, column1 = 0, row1 = 0;
        if (!Cells(_bounds[i], column0, row0, column1, row1)) continue;
        for (int row = row0; row <= row1; ++row)
            for (int column = column0; column <= column1; ++column)
                _cells[size_t(row * _columns + column)].push_back(i);
    }
}

bool BackdropShapeIndex::Cells(const Rect& world, int& column0, int& row0, int& column1,
                               int& row1) const {
    if (_cells.empty() || !(world.xMax() >= _world.xMin() && world.xMin() <= _world.xMax() &&
                            world.yMax() >= _world.yMin() && world.yMin() <= _world.yMax()))
        return false;
    const float cellWidth = _world.width / float(_columns),
                cellHeight = _world.height / float(_rows);
    const auto cell = [](float offset, float size, int count) {
        // Clamped while still a float, so a far-off edge cannot overflow the int; the far border
        // itself, at 128 / 2 = 64, falls in column 63.
        const float at = size > 0 ? std::floor(offset / size) : 0.f;
        return int(std::clamp(at, 0.f, float(count - 1)));
    };
    column0 = cell(world.xMin() - _world.xMin(), cellWidth, _columns);
    column1 = cell(world.xMax() - _world.xMin(), cellWidth, _columns);
    row0 = cell(world.yMin() - _world.yMin(), cellHeight, _rows);
    row1 = cell(world.yMax() - _world.yMin(), cellHeight, _rows);
    return true;
}
