#include "platform/input/Input.h"

#include "platform/core/GameError.h"

struct Input::FedEvent {};

Input::Input(Engine& engine) : _engine(engine), _events(std::make_unique<EventSystem>(engine)) {}
Input::~Input() = default;
bool Input::GetMouseButton(int) const {
    return false;
}
bool Input::GetMouseButtonDown(int) const {
    return false;
}
bool Input::GetMouseButtonUp(int) const {
    return false;
}
Vector3 Input::MousePosition() const {
    return _mousePosition;
}
const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw GameError("Touch index out of range");
    return _touches[size_t(index)];
}
bool Input::GetKey(KeyCode) const {
    return false;
}
bool Input::GetKeyDown(KeyCode) const {
    return false;
}
bool Input::GetKeyUp(KeyCode) const {
    return false;
}
bool Input::AnyKey() const {
    return false;
}
bool Input::AnyKeyDown() const {
    return false;
}
void Input::FeedMouseMove(float, float) {}
void Input::FeedMouseButton(int, bool) {}
void Input::FeedWheel(float) {}
void Input::FeedKey(KeyCode, bool) {}
void Input::FeedText(std::string_view) {}
void Input::FeedTouch(int, TouchPhase, float, float) {}
void Input::FeedReleaseAll() {}
void Input::BeginFrame() {}
void Input::EndFrame() {}
