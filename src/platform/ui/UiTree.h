// Walks the visible UI in draw order — canvases by sorting order then creation, each canvas
// depth-first in child order — carrying what the hierarchy adds on the way down (canvas group
// effect, clipping by masks). Lays out layout groups before visiting their children. The draw
// list, the pointer raycaster and the element listing all see the UI through this one walk.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

class Engine;
class SceneObject;
class Canvas;

struct UiNode {
    SceneObject* object;
    RectTransform* rect;
    Canvas* canvas;
    Rect screenRect;
    RectTransform::Placement placement;  // canvas pixels
    Vector2 size;                        // own unscaled size, what children are placed in
    Rect clip;  // screen pixels the node may show in (the screen, cut by masks above)
    CanvasGroup::Effect group;
};

class UiTree {
public:
    using Visitor = std::function<void(const UiNode&)>;
    // Every enabled canvas on an active object: lowest sorting order first, then creation order.
    static std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine);
    static void Walk(Engine& engine, const Visitor& visit);
    static void Walk(Canvas& canvas, const Visitor& visit);
};
