// The labels that live in the world rather than on a canvas (a Text with no Canvas above it, such
// as a battle node's unit count), each with its place among the world's drawables: just over the
// topmost picture of the object that holds it, so a label reads over its own node.
#pragma once

#include <vector>

#include "platform/render/RenderQueue.h"

class Engine;
class Text;

struct WorldTextDrawable {
    SortKey key;
    const Text* text;
};

class WorldTextQueue {
public:
    // Lowest key first; `drawables` is this frame's render queue, in its order.
    static std::vector<WorldTextDrawable> Collect(Engine& engine,
                                                  const std::vector<Drawable>& drawables);
};
