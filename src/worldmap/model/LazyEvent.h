// A one-shot event that remembers it fired: a listener that comes late is called at once, so
// objects may subscribe to "the world map is ready" whenever they start.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Routine.h"

class LazyEvent {
public:
    using Action = std::function<void()>;

    // Calls the action now when the event has fired; otherwise queues it.
    void AddListener(Action action);
    LazyEvent& operator+=(Action action);

    // Run as a routine by its owner: calls the listeners one per frame, in the order they came,
    // including those that come while it runs; then marks the event fired.
    Routine Invoke();

    // Forgets the listeners and that the event fired.
    void RemoveAll();

    bool WasInvoked() const { return _isWasInvoked; }

private:
    bool _isWasInvoked = false;
    std::vector<Action> _actions;
};
