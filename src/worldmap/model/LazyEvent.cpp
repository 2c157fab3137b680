#include "worldmap/model/LazyEvent.h"

#include "platform/core/Scene.h"

void LazyEvent::AddListener(Action action) {
    if (_isWasInvoked) {
        action();
        return;
    }
    _actions.push_back(std::move(action));
}

LazyEvent& LazyEvent::operator+=(Action action) {
    AddListener(std::move(action));
    return *this;
}

Routine LazyEvent::Invoke() {
    // The length is read afresh each step: listeners may subscribe from inside a listener.
    for (size_t i = 0; i < _actions.size(); ++i) {
        // A copy: a listener may add others, which can move the list.
        const Action action = _actions[i];
        // One failing listener must not keep the ones after it from hearing that the map is ready.
        SafeCall(action);
        co_await Wait::Frame();
    }
    _isWasInvoked = true;
}

void LazyEvent::RemoveAll() {
    _actions.clear();
    _isWasInvoked = false;
}
