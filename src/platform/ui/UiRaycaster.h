// Finds the UI elements under a screen point: graphics marked raycastTarget whose rectangle
// (cut by masks) holds the point, topmost first, skipping inactive objects and those under a
// canvas group that does not block raycasts. Each canvas answers the pointer-event system
// through it; the pointer events then bubble to the first parent that handles them.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/input/PointerHit.h"

class Engine;
class Canvas;
class SceneObject;

class UiRaycaster {
public:
    // The hits on one canvas, topmost first, appended to `out`.
    static void Raycast(Canvas& canvas, Vector2 screenPoint, std::vector<PointerHit>& out);
    // The topmost hit over every canvas (the highest sorting order wins), or null.
    static SceneObject* Topmost(Engine& engine, Vector2 screenPoint);
};
