/*
 * Gives a component access to its engine through the object it sits on, and handles enabling and
 * routines. Nearly every call goes through _object, so it must be set before they are used.
 * Routines run in the engine's scheduler; the component keeps just their ids, so that it can stop
 * them together.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

Component::~Component() { MarkDestroyed(); }

Transform& Component::GetTransform() const { return _object->GetTransform(); }
Engine& Component::GetEngine() const { return _object->GetEngine(); }
const std::string& Component::Name() const { return _object->Name(); }
const Time& Component::GetTime() const { return GetEngine().GetTime(); }
Input& Component::GetInput() const { return GetEngine().GetInput(); }
Random& Component::GetRandom() const { return GetEngine().GetRandom(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object just the flag changes; no callback runs here.
    if (!_object->ActiveInHierarchy() || _destroying) return;
    Scene& scene = _object->GetScene();
    if (enabled)
        scene.Wake(*this);
    else if (_enabledCalled) {
        // Cleared before the call, so code that comes back here from OnDisable does not find it
        // still due.
        _enabledCalled = false;
        SafeCall([this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive object cannot run routines, as in any frame it would not be stepped.
    if (!_object->ActiveInHierarchy() || _destroying) return {};
    const uint64_t id = GetEngine().Routines().Start(std::move(routine), this);
    if (!id) return {};
    // Forget ended routines now and then, so a long-lived owner's list stays short.
    if (_routines.size() >= 2 * _routinesAfterPrune + 8) {
        // The threshold grows with the survivors: the first prune comes at 8 ids, and if 5 are
        // still running the next waits for 18.
        std::erase_if(_routines, [this](uint64_t r) { return !GetEngine().Routines().IsRunning(r); });
        _routinesAfterPrune = _routines.size();
    }
    _routines.push_back(id);
    return RoutineHandle(id);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (!handle) return;
    GetEngine().Routines().Stop(handle.Id());
    std::erase(_routines, handle.Id());
    handle.Clear();
}

void Component::StopAllRoutines() {
    // The list is moved out first, so a change to _routines during a Stop cannot disturb this
    // loop.
    auto ids = std::move(_routines);
    _routines.clear();
    for (uint64_t id : ids) GetEngine().Routines().Stop(id);
}

bool Component::IsRoutineRunning(const RoutineHandle& handle) const {
    return handle && GetEngine().Routines().IsRunning(handle.Id());
}
