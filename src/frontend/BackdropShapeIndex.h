// The map's provinces by where they lie in the world: a grid of cells over their bounds, so a
// strip a drag uncovers, or a view zoomed in on a few countries, paints only the provinces that
// reach it instead of testing every province of the world. Kept while the shapes stay where they
// are; a province changing colour keeps its place.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/BackdropCache.h"
#include "platform/render/Rect.h"

class BackdropShapeIndex {
public:
    // Indexes `shapes` anew when any has moved, turned, grown or changed its sprite.
    void Update(const std::vector<BackdropKey::Shape>& shapes);
    // The shapes whose bounds meet `world`, by their place in the list, lowest first.
    const std::vector<uint32_t>& Meeting(const Rect& world);

private:
    struct Place {
        const Sprite* sprite;
        Vector3 position;
        float angle;
        Vector2 scale;
        bool operator==(const Place&) const = default;
    };

    static Place PlaceOf(const BackdropKey::Shape& shape);
    static Rect BoundsOf(const Place& place);
    void Build();
    // The cells `world` covers, clamped to the grid: first column and row, last ones included.
    bool Cells(const Rect& world, int& column0, int& row0, int& column1, int& row1) const;

    std::vector<Place> _places;
    std::vector<Rect> _bounds;
    Rect _world;
    int _columns = 0, _rows = 0;
    std::vector<std::vector<uint32_t>> _cells;
    std::vector<uint32_t> _found;
    std::vector<uint32_t> _seen;  // the query that last found each shape
    uint32_t _query = 0;
};
