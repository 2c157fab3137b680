#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Sort-key steps for every renderer, built from one pass over the groups: a group is found by
// its object, so walking a renderer's parents costs a hash look-up per parent.
class KeyBuilder {
public:
    explicit KeyBuilder(Engine& engine) : _layers(engine.GetSortingLayers()) {
        const std::vector<SortingGroup*> groups =
            engine.GetScene().FindObjectsOfType<SortingGroup>();
        for (size_t i = 0; i < groups.size(); ++i) {
            const SortingGroup& g = *groups[i];
            _groups.emplace(&g.GetObject(), Step(g.sortingLayerID, g.sortingOrder, int(i)));
        }
    }

    SortKey For(const Renderer& renderer, int creation) const {
        SortKey key;
        if (!_groups.empty()) {
            for (const SceneObject* o = &renderer.GetObject(); o; o = o->Parent())
                if (auto it = _groups.find(o); it != _groups.end()) key.steps.push_back(it->second);
            std::reverse(key.steps.begin(), key.steps.end());
        }
        key.steps.push_back(Step(renderer.sortingLayerID, renderer.sortingOrder, creation));
        return key;
    }

private:
    SortKey::Step Step(int layerId, int order, int creation) const {
        return {_layers.OrderOf(layerId), order, creation};
    }

    const SortingLayers& _layers;
    std::unordered_map<const SceneObject*, SortKey::Step> _groups;
};

SpriteDrawable SpriteItem(const SpriteRenderer& renderer) {
    const Transform& transform = renderer.GetTransform();
    const Vector3 scale = transform.LossyScale();
    return {&renderer,
            renderer.sprite,
            transform.Position(),
            transform.Angle(),
            {renderer.flipX ? -scale.x : scale.x, renderer.flipY ? -scale.y : scale.y},
            renderer.color};
}

Color Tinted(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

LineDrawable LineItem(const LineRenderer& renderer) {
    return {&renderer,
            renderer.WorldPositions(),
            renderer.startWidth,
            renderer.endWidth,
            Tinted(renderer.startColor, renderer.material.color),
            Tinted(renderer.endColor, renderer.material.color),
            renderer.material,
            renderer.textureMode == LineRenderer::TextureMode::Tile};
}

}  // namespace

std::vector<Drawable> RenderQueue::Collect(Engine& engine) {
    const KeyBuilder keys(engine);
    // One pass over the renderers, in creation order: the index is the creation step.
    const std::vector<Renderer*> renderers = engine.GetScene().FindObjectsOfType<Renderer>();
    std::vector<Drawable> found;
    found.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderers[i])) {
            if (sprite->sprite && sprite->color.a > 0)
                found.push_back({keys.For(*sprite, int(i)), SpriteItem(*sprite)});
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(renderers[i])) {
            if (line->PositionCount() >= 2)
                found.push_back({keys.For(*line, int(i)), LineItem(*line)});
        }
    }
    return InDrawOrder(std::move(found));
}

// The order is worked out on the drawables' places in the list and each drawable moved once:
// sorting the drawables themselves moved each of them many times over a frame.
std::vector<Drawable> RenderQueue::InDrawOrder(std::vector<Drawable> drawables) {
    std::vector<uint32_t> order(drawables.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return drawables[a].key < drawables[b].key; });
    std::vector<Drawable> sorted;
    sorted.reserve(drawables.size());
    for (uint32_t i : order) sorted.push_back(std::move(drawables[i]));
    return sorted;
}
