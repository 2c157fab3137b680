// A typed multicast event. Listeners may be added or removed while the event is being invoked:
// a listener added during an invocation is first called by the next one, a listener removed
// during an invocation is not called again, not even later in the same invocation.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerHandle AddListener(Listener listener) {
        const ListenerHandle handle{++_nextId};
        _listeners.push_back({handle.id, std::move(listener)});
        return handle;
    }

    void RemoveListener(ListenerHandle handle) {
        for (auto& entry : _listeners)
            if (entry.id == handle.id) entry.listener = nullptr;
        Compact();
    }

    void RemoveAllListeners() {
        for (auto& entry : _listeners) entry.listener = nullptr;
        Compact();
    }

    void Invoke(Args... args) {
        ++_invoking;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // Copy: the listener may remove itself, which empties the stored function.
            if (auto listener = _listeners[i].listener) listener(args...);
        }
        --_invoking;
        Compact();
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& entry : _listeners) n += entry.listener != nullptr;
        return n;
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };

    // Removed entries are only erased when no invocation is walking the list.
    void Compact() {
        if (_invoking > 0) return;
        std::erase_if(_listeners, [](const Entry& e) { return e.listener == nullptr; });
    }

    std::vector<Entry> _listeners;
    uint64_t _nextId = 0;
    int _invoking = 0;
};
