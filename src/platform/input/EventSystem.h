// Routes the primary pointer to what lies under it: pointer down, up, click, begin-drag, drag,
// end-drag and scroll go to the topmost UI element, or else to the world collider under the
// pointer, bubbling up to the first ancestor with a component that handles pointer events.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/IPointerRaycaster.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/WorldPointerRaycaster.h"

class Engine;
class Input;
class SceneObject;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);

    // How far (pixels) a press must move before it counts as a drag rather than a click.
    float dragThreshold = 10;
    // A second click on the same target within this many real seconds counts up clickCount.
    float multiClickSeconds = 0.3f;

    // UI raycasters are asked before the world. One that is a component is skipped once it has
    // been destroyed; any other must be removed by its owner before it goes.
    void AddRaycaster(IPointerRaycaster& raycaster);
    void RemoveRaycaster(IPointerRaycaster& raycaster);
    WorldPointerRaycaster& WorldRaycaster() { return _world; }

    // Whether the pointer is over a UI element now.
    bool IsPointerOverUI() const;
    // Everything under the screen point, UI first (topmost first), then the world.
    std::vector<PointerHit> RaycastAll(Vector2 screen);
    // The topmost object under the pointer, or null: found at the start of a frame in which the
    // pointer moved, pressed, released or scrolled; in a frame where it did none of these, found
    // when first asked, so a still pointer costs no look-up unless someone wants to know.
    SceneObject* Hovered();

    // Sends this frame's pointer events; Input calls it once the frame's input is latched.
    void Process(const Input& input);

private:
    struct RaycasterEntry {
        IPointerRaycaster* raycaster;
        std::shared_ptr<ObjectLife> life;  // set when the raycaster is a scene object's part
        bool Alive() const { return !life || life->alive; }
    };
    // The state of one mouse button between its press and its release.
    struct Press {
        bool down = false;
        bool dragging = false;
        Vector2 position;
        Ref<SceneObject> target;  // the handler that took the pointer-down (may be none)
        Ref<SceneObject> lastClickTarget;
        double lastClickTime = -1;
        int clickCount = 0;
    };

    bool PointerChanged(const Input& input) const;
    void FindHovered(Vector2 position, PointerEventData& data);
    void ProcessButton(const Input& input, int button, PointerEventData& data);
    std::vector<IPointerRaycaster*> SortedUiRaycasters() const;

    Engine& _engine;
    WorldPointerRaycaster _world;
    std::vector<RaycasterEntry> _uiRaycasters;
    std::vector<Press> _presses;
    Ref<SceneObject> _hovered;
    bool _hoveredStale = true;  // the pointer stood still this frame and nobody asked yet
};
