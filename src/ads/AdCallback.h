// One callback slot of an ad request: empty, or a chain of actions run in the order they were
// added. Running it works on a copy, so an action may drop the request that owns the slot.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace DrovaneGames::DrovaneAds {

class AdCallback {
public:
    using Action = std::function<void()>;

    AdCallback() = default;
    AdCallback(Action action) { Add(std::move(action)); }

    // Chains an action after the ones already in the slot.
    void Add(Action action) {
        if (action) _actions.push_back(std::move(action));
    }
    AdCallback& operator+=(Action action) {
        Add(std::move(action));
        return *this;
    }
    void Clear() { _actions.clear(); }
    explicit operator bool() const { return !_actions.empty(); }

    void Invoke() const {
        const auto actions = _actions;
        for (const auto& action : actions) action();
    }

private:
    std::vector<Action> _actions;
};

}  // namespace DrovaneGames::DrovaneAds
