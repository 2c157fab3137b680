#include "worldmap/PlayerBorderOutline.h"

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
// Neighbouring provinces share their border points up to the map file's rounding; points this
// close are one point.
constexpr float c_pointGrid = 1000;

using Point = std::pair<int64_t, int64_t>;
using Edge = std::pair<Point, Point>;

Point Snapped(Vector2 p) {
    return {std::llround(p.x * c_pointGrid), std::llround(p.y * c_pointGrid)};
}

Edge Undirected(Point a, Point b) {
    return a < b ? Edge{a, b} : Edge{b, a};
}

// Each outline edge of the provinces with the number of provinces that have it, and where its
// points lie in the world.
void CountEdges(const Province& province, std::map<Edge, int>& count,
                std::map<Point, Vector2>& where) {
    if (!province.ProvinceSprite || !province.ProvinceSprite->sprite || !province.ProvinceObject)
        return;
    const Sprite& shape = *province.ProvinceSprite->sprite;
    const Vector2 origin = province.ProvinceObject->GetTransform().Position().XY();
    const PolygonOutline outline = PolygonOutline::Of(shape.Triangles(), shape.Vertices().size());
    for (const std::vector<uint32_t>& ring : outline.rings)
        for (size_t i = 0; i < ring.size(); i++) {
            const Vector2 a = origin + shape.Vertices()[ring[i]];
            const Vector2 b = origin + shape.Vertices()[ring[(i + 1) % ring.size()]];
            where[Snapped(a)] = a;
            where[Snapped(b)] = b;
            count[Undirected(Snapped(a), Snapped(b))]++;
        }
}

// Walks the border edges into lines: from an unused edge on as far as unused edges go on.
std::vector<std::vector<Vector2>> Chain(const std::vector<Edge>& edges,
                                        const std::map<Point, Vector2>& where) {
    std::multimap<Point, size_t> at;
    for (size_t i = 0; i < edges.size(); i++) {
        at.emplace(edges[i].first, i);
        at.emplace(edges[i].second, i);
    }
    std::vector<bool> used(edges.size(), false);
    const auto nextFrom = [&](Point p) -> std::optional<size_t> {
        for (auto [it, end] = at.equal_range(p); it != end; ++it)
            if (!used[it->second]) return it->second;
        return std::nullopt;
    };
    std::vector<std::vector<Vector2>> lines;
    for (size_t first = 0; first < edges.size(); first++) {
        if (used[first]) continue;
        used[first] = true;
        Point end = edges[first].second;
        std::vector<Vector2> line{where.at(edges[first].first), where.at(end)};
        while (const std::optional<size_t> next = nextFrom(end)) {
            used[*next] = true;
            end = edges[*next].first == end ? edges[*next].second : edges[*next].first;
            line.push_back(where.at(end));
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
    std::map<Edge, int> count;
    std::map<Point, Vector2> where;
    for (const Province* province : provinces) CountEdges(*province, count, where);
    std::vector<Edge> border;
    for (const auto& [edge, n] : count)
        if (n == 1) border.push_back(edge);
    return Chain(border, where);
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
