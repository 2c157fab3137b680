#include "platform/input/EventSystem.h"

#include "platform/input/Input.h"

EventSystem::EventSystem(Engine& engine) : _engine(engine), _world(engine) {}
void EventSystem::AddRaycaster(IPointerRaycaster&) {}
void EventSystem::RemoveRaycaster(IPointerRaycaster&) {}
bool EventSystem::IsPointerOverUI() const {
    return false;
}
std::vector<PointerHit> EventSystem::RaycastAll(Vector2) const {
    return {};
}
void EventSystem::Process(const Input&) {}
