// What a pointer event tells its receiver: where the pointer is and was pressed, which button,
// what was pressed and whether the press turned into a drag. Positions are screen pixels.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SceneObject;

struct PointerEventData {
    Vector2 position;       // now
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the button went down
    Vector3 worldPosition;  // of the topmost hit under the pointer (world units; UI: its plane)
    int button = 0;         // mouse button; the first finger is button 0
    int clickCount = 0;     // 1 for a single click, 2 for a quick second click on the same target
    Vector2 scrollDelta;
    Ref<SceneObject> pointerPress;  // the object that took the pointer-down
    Ref<SceneObject> hovered;       // the topmost object under the pointer, handler or not
    bool dragging = false;          // the press moved beyond the drag threshold
};
