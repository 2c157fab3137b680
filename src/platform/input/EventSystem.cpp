#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace {
using PointerCall = void (Component::*)(const PointerEventData&);

bool CanTakeEvents(const SceneObject& object) {
    return !object.IsDestroying() && object.ActiveInHierarchy();
}

bool HandlesPointer(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && c->HandlesPointer()) return true;
    return false;
}

// The object itself or its nearest ancestor with a component that takes pointer events, as a
// click on an image inside a button reaches the button.
Ref<SceneObject> HandlerOf(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent())
        if (CanTakeEvents(*o) && HandlesPointer(*o)) return Ref<SceneObject>(o);
    return {};
}

void Send(const Ref<SceneObject>& target, PointerCall call, const PointerEventData& data) {
    SceneObject* object = target.Get();
    if (!object || !CanTakeEvents(*object)) return;
    // By index: a handler may add components to its object.
    for (size_t i = 0; i < object->Components().size() && target; ++i) {
        Component* c = object->Components()[i].get();
        if (c->IsActiveAndEnabled() && c->HandlesPointer()) SafeCall([&] { (c->*call)(data); });
    }
}
}  // namespace

EventSystem::EventSystem(Engine& engine)
    : _engine(engine), _world(engine), _presses(Input::MouseButtonCount) {}

void EventSystem::AddRaycaster(IPointerRaycaster& raycaster) {
    RemoveRaycaster(raycaster);
    const auto* object = dynamic_cast<const Object*>(&raycaster);
    _uiRaycasters.push_back({&raycaster, object ? object->Life() : nullptr});
}

void EventSystem::RemoveRaycaster(IPointerRaycaster& raycaster) {
    std::erase_if(_uiRaycasters, [&raycaster](const RaycasterEntry& e) {
        return !e.Alive() || e.raycaster == &raycaster;
    });
}

std::vector<IPointerRaycaster*> EventSystem::SortedUiRaycasters() const {
    // Newest first, so that of two canvases with the same sort order the one drawn later, on
    // top, also takes the pointer first.
    std::vector<IPointerRaycaster*> sorted;
    for (auto it = _uiRaycasters.rbegin(); it != _uiRaycasters.rend(); ++it)
        if (it->Alive()) sorted.push_back(it->raycaster);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->SortOrder() > b->SortOrder(); });
    return sorted;
}

bool EventSystem::IsPointerOverUI() const {
    const Vector2 position = _engine.GetInput().MousePosition().XY();
    std::vector<PointerHit> hits;
    for (IPointerRaycaster* raycaster : SortedUiRaycasters()) {
        raycaster->Raycast(position, hits);
        if (!hits.empty()) return true;
    }
    return false;
}

std::vector<PointerHit> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<PointerHit> hits;
    for (IPointerRaycaster* raycaster : SortedUiRaycasters()) raycaster->Raycast(screen, hits);
    _world.Raycast(screen, hits);
    return hits;
}

SceneObject* EventSystem::Hovered() {
    if (_hoveredStale) {
        PointerEventData unused;
        FindHovered(_engine.GetInput().MousePosition().XY(), unused);
    }
    return _hovered.Get();
}

// Events go out only in a frame where the pointer moved, pressed, released or scrolled (or a
// press ended without a release, as when all input is let go): a still pointer with a button
// held sends nothing, since its drag test gives what it gave last frame.
bool EventSystem::PointerChanged(const Input& input) const {
    if (input.MouseDelta() != Vector2{} || input.MouseScrollDelta() != Vector2{}) return true;
    for (int button = 0; button < Input::MouseButtonCount; ++button) {
        const bool held = input.GetMouseButton(button);
        if (input.GetMouseButtonDown(button) || input.GetMouseButtonUp(button) ||
            _presses[size_t(button)].down != held)
            return true;
    }
    return false;
}

void EventSystem::FindHovered(Vector2 position, PointerEventData& data) {
    const std::vector<PointerHit> hits = RaycastAll(position);
    _hovered = hits.empty() ? Ref<SceneObject>() : hits.front().object;
    _hoveredStale = false;
    data.hovered = _hovered;
    if (!hits.empty()) data.worldPosition = hits.front().worldPosition;
}

void EventSystem::Process(const Input& input) {
    _hoveredStale = true;
    if (!PointerChanged(input)) return;
    PointerEventData data;
    data.position = input.MousePosition().XY();
    data.delta = input.MouseDelta();
    FindHovered(data.position, data);
    for (int button = 0; button < Input::MouseButtonCount; ++button)
        ProcessButton(input, button, data);
    if (input.MouseScrollDelta() != Vector2{}) {
        data.button = 0;
        data.scrollDelta = input.MouseScrollDelta();
        Send(HandlerOf(_hovered.Get()), &Component::OnScroll, data);
    }
}

// Down goes to the handler under the pointer; every later event of the press goes to that same
// handler, while it exists. A click needs the release over the same handler and no drag.
void EventSystem::ProcessButton(const Input& input, int button, PointerEventData& data) {
    Press& press = _presses[size_t(button)];
    data.button = button;
    if (input.GetMouseButtonDown(button)) {
        press.down = true;
        press.dragging = false;
        press.position = data.position;
        press.target = HandlerOf(_hovered.Get());
    }
    if (!press.down) return;
    data.pressPosition = press.position;
    data.pointerPress = press.target;
    data.clickCount = press.clickCount;
    data.dragging = press.dragging;
    if (input.GetMouseButtonDown(button)) Send(press.target, &Component::OnPointerDown, data);

    if (input.GetMouseButton(button)) {
        if (!press.dragging && Vector2::Distance(data.position, press.position) > dragThreshold) {
            press.dragging = data.dragging = true;
            Send(press.target, &Component::OnBeginDrag, data);
        }
        if (press.dragging && data.delta != Vector2{}) Send(press.target, &Component::OnDrag, data);
        return;
    }

    press.down = false;
    Send(press.target, &Component::OnPointerUp, data);
    if (press.dragging) {
        Send(press.target, &Component::OnEndDrag, data);
        return;
    }
    if (!press.target || HandlerOf(_hovered.Get()) != press.target) return;
    const double now = _engine.GetTime().realtimeSinceStartup;
    const bool again =
        press.lastClickTarget == press.target && now - press.lastClickTime <= multiClickSeconds;
    press.clickCount = again ? press.clickCount + 1 : 1;
    press.lastClickTarget = press.target;
    press.lastClickTime = now;
    data.clickCount = press.clickCount;
    Send(press.target, &Component::OnPointerClick, data);
}
