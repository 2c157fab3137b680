#include "worldmap/PlayerBorderOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/PolygonOutline.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Province.h"
#include "worldmap/model/WorldState.h"

namespace {
// Neighbouring provinces share their border points up to the map file's rounding: points this
// close are one point, and a point this close to another province's edge splits that edge.
constexpr float c_pointTolerance = 0.001f;

using PointId = size_t;
using Edge = std::pair<PointId, PointId>;  // lower id first

Edge Undirected(PointId a, PointId b) {
    return a < b ? Edge{a, b} : Edge{b, a};
}

// The outline points of all the provinces, those within the tolerance of each other merged into
// one, on a grid of cells as large as the tolerance so a look-up reads only the cells around it.
class PointSet {
public:
    PointId Add(Vector2 p) {
        if (const std::optional<PointId> near = Near(p)) return *near;
        _points.push_back(p);
        _cells[CellOf(p)].push_back(_points.size() - 1);
        return _points.size() - 1;
    }

    Vector2 At(PointId id) const { return _points[id]; }
    size_t Size() const { return _points.size(); }

private:
    using Cell = std::pair<int64_t, int64_t>;

    static Cell CellOf(Vector2 p) {
        return {int64_t(std::floor(p.x / c_pointTolerance)),
                int64_t(std::floor(p.y / c_pointTolerance))};
    }

    std::optional<PointId> Near(Vector2 p) const {
        const Cell at = CellOf(p);
        for (int64_t dx = -1; dx <= 1; dx++)
            for (int64_t dy = -1; dy <= 1; dy++) {
                const auto cell = _cells.find({at.first + dx, at.second + dy});
                if (cell == _cells.end()) continue;
                for (PointId id : cell->second)
                    if (Vector2::Distance(_points[id], p) <= c_pointTolerance) return id;
            }
        return std::nullopt;
    }

    std::vector<Vector2> _points;
    std::map<Cell, std::vector<PointId>> _cells;
};

// The outline edges of the provinces, as pairs of merged points, in the provinces' order.
std::vector<Edge> OutlineEdges(const std::vector<const Province*>& provinces, PointSet& points) {
    std::vector<Edge> edges;
    for (const Province* province : provinces) {
        if (!province->ProvinceSprite || !province->ProvinceSprite->sprite ||
            !province->ProvinceObject)
            continue;
        const Sprite& shape = *province->ProvinceSprite->sprite;
        const Vector2 origin = province->ProvinceObject->GetTransform().Position().XY();
        const PolygonOutline outline =
            PolygonOutline::Of(shape.Triangles(), shape.Vertices().size());
        for (const std::vector<uint32_t>& ring : outline.rings)
            for (size_t i = 0; i < ring.size(); i++) {
                const PointId a = points.Add(origin + shape.Vertices()[ring[i]]);
                const PointId b =
                    points.Add(origin + shape.Vertices()[ring[(i + 1) % ring.size()]]);
                if (a != b) edges.push_back({a, b});
            }
    }
    return edges;
}

// The points on a grid of cells about one edge long, so the points near an edge are found by
// reading the few cells its box covers.
class PointGrid {
public:
    PointGrid(const PointSet& points, float cellSize) : _cellSize(cellSize) {
        for (PointId id = 0; id < points.Size(); id++) _cells[CellOf(points.At(id))].push_back(id);
    }

    // The points in the cells the edge's box, widened by the tolerance, covers.
    std::vector<PointId> Around(Vector2 a, Vector2 b) const {
        const Vector2 margin{c_pointTolerance, c_pointTolerance};
        const Cell low = CellOf(Vector2{std::min(a.x, b.x), std::min(a.y, b.y)} - margin);
        const Cell high = CellOf(Vector2{std::max(a.x, b.x), std::max(a.y, b.y)} + margin);
        std::vector<PointId> found;
        for (int64_t x = low.first; x <= high.first; x++)
            for (int64_t y = low.second; y <= high.second; y++)
                if (const auto cell = _cells.find({x, y}); cell != _cells.end())
                    found.insert(found.end(), cell->second.begin(), cell->second.end());
        return found;
    }

private:
    using Cell = std::pair<int64_t, int64_t>;

    Cell CellOf(Vector2 p) const {
        return {int64_t(std::floor(p.x / _cellSize)), int64_t(std::floor(p.y / _cellSize))};
    }

    float _cellSize;
    std::map<Cell, std::vector<PointId>> _cells;
};

float MeanLength(const std::vector<Edge>& edges, const PointSet& points) {
    float total = 0;
    for (const auto& [a, b] : edges) total += Vector2::Distance(points.At(a), points.At(b));
    return edges.empty() ? 0 : total / float(edges.size());
}

// Where `p` lies along the edge from `a` to `b` (0 at a, 1 at b), when it lies on the edge's
// inside within the tolerance.
std::optional<float> AlongEdge(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 ab = b - a;
    const float length2 = ab.SqrMagnitude();
    if (length2 <= 0) return std::nullopt;
    const float t = Vector2::Dot(p - a, ab) / length2;
    if (t <= 0 || t >= 1) return std::nullopt;
    if (Vector2::Distance(a + ab * t, p) > c_pointTolerance) return std::nullopt;
    return t;
}

// A province's edge that runs past a corner of its neighbour (a T-junction: the neighbour has a
// point there, the province none) is cut at that corner, so both sides hold the same pieces.
std::vector<Edge> SplitAtJunctions(const std::vector<Edge>& edges, const PointSet& points) {
    const PointGrid grid(points, std::max(MeanLength(edges, points), 4 * c_pointTolerance));
    std::vector<Edge> pieces;
    for (const auto& [a, b] : edges) {
        std::vector<std::pair<float, PointId>> cuts;
        for (PointId p : grid.Around(points.At(a), points.At(b)))
            if (p != a && p != b)
                if (const std::optional<float> t =
                        AlongEdge(points.At(a), points.At(b), points.At(p)))
                    cuts.push_back({*t, p});
        std::sort(cuts.begin(), cuts.end());
        PointId from = a;
        for (const auto& cut : cuts) {
            pieces.push_back(Undirected(from, cut.second));
            from = cut.second;
        }
        pieces.push_back(Undirected(from, b));
    }
    return pieces;
}

// Walks the border edges into lines: from an unused edge on as far as unused edges go on.
std::vector<std::vector<Vector2>> Chain(const std::vector<Edge>& edges, const PointSet& points) {
    std::multimap<PointId, size_t> at;
    for (size_t i = 0; i < edges.size(); i++) {
        at.emplace(edges[i].first, i);
        at.emplace(edges[i].second, i);
    }
    std::vector<bool> used(edges.size(), false);
    const auto nextFrom = [&](PointId p) -> std::optional<size_t> {
        for (auto [it, end] = at.equal_range(p); it != end; ++it)
            if (!used[it->second]) return it->second;
        return std::nullopt;
    };
    std::vector<std::vector<Vector2>> lines;
    for (size_t first = 0; first < edges.size(); first++) {
        if (used[first]) continue;
        used[first] = true;
        PointId end = edges[first].second;
        std::vector<Vector2> line{points.At(edges[first].first), points.At(end)};
        while (const std::optional<size_t> next = nextFrom(end)) {
            used[*next] = true;
            end = edges[*next].first == end ? edges[*next].second : edges[*next].first;
            line.push_back(points.At(end));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<const Province*> PlayerProvinces() {
    std::vector<const Province*> provinces;
    const WorldState* world = WorldState::Current.Get();
    if (!world || world->Fractions.empty()) return provinces;
    for (const ProvincePtr& p : world->Fractions[WorldState::c_playerFraction].Provinces)
        if (p) provinces.push_back(p.get());
    return provinces;
}

size_t SignatureOf(const std::vector<const Province*>& provinces) {
    size_t signature = provinces.size();
    for (const Province* p : provinces) signature = signature * 31 + std::hash<const void*>()(p);
    return signature;
}
}  // namespace

std::vector<std::vector<Vector2>> PlayerBorderOutline::BorderOf(
    const std::vector<const Province*>& provinces) {
    PointSet points;
    const std::vector<Edge> edges = SplitAtJunctions(OutlineEdges(provinces, points), points);
    std::map<Edge, int> count;
    for (const Edge& edge : edges) count[edge]++;
    std::vector<Edge> border;
    for (const auto& [edge, n] : count)
        if (n == 1) border.push_back(edge);
    return Chain(border, points);
}

void PlayerBorderOutline::LateUpdate() {
    const std::vector<const Province*> provinces = PlayerProvinces();
    const size_t signature = SignatureOf(provinces);
    if (signature != _drawnSignature) Redraw(provinces);
    _drawnSignature = signature;
    Show(GameStateManager::CurrentGameState() != GameState::Province);
}

void PlayerBorderOutline::Redraw(const std::vector<const Province*>& provinces) {
    for (const Ref<SceneObject>& line : _lines)
        if (line) GetEngine().GetScene().Destroy(*line);
    _lines.clear();
    for (std::vector<Vector2>& points : BorderOf(provinces)) {
        SceneObject& object = GetEngine().GetScene().CreateObject("Player Border", &GetObject());
        auto& line = object.AddComponent<LineRenderer>();
        std::vector<Vector3> world;
        for (Vector2 p : points) world.push_back({p.x, p.y, 0});
        line.SetPositions(std::move(world));
        line.startWidth = line.endWidth = Width;
        line.material.color = LineColor;
        line.sortingOrder = SortingOrder;
        object.SetActive(_shown);
        _lines.push_back(&object);
    }
}

void PlayerBorderOutline::Show(bool shown) {
    if (shown == _shown) return;
    _shown = shown;
    for (const Ref<SceneObject>& line : _lines)
        if (line) line->SetActive(shown);
}
