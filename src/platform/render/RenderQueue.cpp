#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Creation order of the live components of one type: FindObjectsOfType lists them in it.
template <typename T>
std::unordered_map<const T*, int> CreationIndex(const std::vector<T*>& components) {
    std::unordered_map<const T*, int> index;
    for (size_t i = 0; i < components.size(); ++i) index[components[i]] = int(i);
    return index;
}

class KeyBuilder {
public:
    explicit KeyBuilder(Engine& engine)
        : _layers(engine.GetSortingLayers()),
          _groups(CreationIndex(engine.GetScene().FindObjectsOfType<SortingGroup>())),
          _renderers(CreationIndex(engine.GetScene().FindObjectsOfType<Renderer>())) {}

    SortKey For(const Renderer& renderer) const {
        SortKey key;
        for (const SceneObject* o = &renderer.GetObject(); o; o = o->Parent()) {
            const SortingGroup* group = o->GetComponent<SortingGroup>();
            if (!group || !group->IsActiveAndEnabled()) continue;
            key.steps.push_back(
                Step(group->sortingLayerID, group->sortingOrder, _groups.at(group)));
        }
        std::reverse(key.steps.begin(), key.steps.end());
        key.steps.push_back(
            Step(renderer.sortingLayerID, renderer.sortingOrder, _renderers.at(&renderer)));
        return key;
    }

private:
    SortKey::Step Step(int layerId, int order, int creation) const {
        return {_layers.OrderOf(layerId), order, creation};
    }

    const SortingLayers& _layers;
    std::unordered_map<const SortingGroup*, int> _groups;
    std::unordered_map<const Renderer*, int> _renderers;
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
    std::vector<Drawable> out;
    for (SpriteRenderer* renderer : engine.GetScene().FindObjectsOfType<SpriteRenderer>())
        if (renderer->sprite && renderer->color.a > 0)
            out.push_back({keys.For(*renderer), SpriteItem(*renderer)});
    for (LineRenderer* renderer : engine.GetScene().FindObjectsOfType<LineRenderer>())
        if (renderer->PositionCount() >= 2)
            out.push_back({keys.For(*renderer), LineItem(*renderer)});
    std::stable_sort(out.begin(), out.end(),
                     [](const Drawable& a, const Drawable& b) { return a.key < b.key; });
    return out;
}
