/*
 * Gathers the visible labels that have no Canvas at or above them and gives each a sort key
 * borrowed from the frame's drawables. Collect filters the texts first, then TopmostKeys indexes
 * the drawables by object and KeyFor looks up each label's holder there. The index points into the
 * caller's drawables, so that vector must stay unchanged until the keys have been copied.
 */
#include "frontend/WorldTextQueue.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

bool OnCanvas(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

const SceneObject& OwnerOf(const Drawable& drawable) {
    if (const auto* sprite = std::get_if<SpriteDrawable>(&drawable.item))
        return sprite->renderer->GetObject();
    return std::get<LineDrawable>(drawable.item).renderer->GetObject();
}

// The key of the topmost drawable under each object (its own and its descendants'). The queue
// is sorted, so the last drawable met under an object is its topmost.
std::unordered_map<const SceneObject*, const SortKey*> TopmostKeys(
    const std::vector<Drawable>& drawables) {
    // Later drawables overwrite earlier ones, so an unsorted queue would leave an arbitrary key
    // here.
    std::unordered_map<const SceneObject*, const SortKey*> topmost;
    for (const Drawable& drawable : drawables)
        for (const SceneObject* o = &OwnerOf(drawable); o; o = o->Parent())
            topmost[o] = &drawable.key;
    return topmost;
}

// Just over the holder's topmost picture; over the whole world when it holds none.
SortKey KeyFor(const Text& text,
               const std::unordered_map<const SceneObject*, const SortKey*>& topmost) {
    const SceneObject& object = text.GetObject();
    // A label without a parent is its own holder, so the lookup always has an object to ask for.
    const SceneObject* holder = object.Parent() ? object.Parent() : &object;
    constexpr int c_last = std::numeric_limits<int>::max();
    SortKey key;
    if (auto it = topmost.find(holder); it != topmost.end())
        key = *it->second;
    else
        key.steps.push_back({c_last, c_last, c_last});
    // The extra step sets the label's key apart from the key it copied.
    key.steps.push_back({});
    return key;
}

}  // namespace

std::vector<WorldTextDrawable> WorldTextQueue::Collect(Engine& engine,
                                                       const std::vector<Drawable>& drawables) {
    std::vector<const Text*> texts;
    for (const Text* text : engine.GetScene().FindObjectsOfType<Text>())
        if (!text->GetText().empty() && text->color.a > 0 && !OnCanvas(text->GetObject()))
            texts.push_back(text);
    // Without labels there is no need to walk every drawable's ancestors.
    if (texts.empty()) return {};
    const auto topmost = TopmostKeys(drawables);
    std::vector<WorldTextDrawable> out;
    out.reserve(texts.size());
    for (const Text* text : texts) out.push_back({KeyFor(*text, topmost), text});
    // Labels under one holder get equal keys; the stable sort keeps them in the order the scene
    // returned them.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.key < b.key; });
    return out;
}
