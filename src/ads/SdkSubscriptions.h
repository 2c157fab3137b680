// The listeners a component keeps on the ad SDK's events, removed together when the component
// goes: the SDK outlives every scene, so a listener left behind would call a destroyed object.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace DrovaneGames::DrovaneAds {

class SdkSubscriptions {
public:
    SdkSubscriptions() = default;
    SdkSubscriptions(const SdkSubscriptions&) = delete;
    SdkSubscriptions& operator=(const SdkSubscriptions&) = delete;
    ~SdkSubscriptions() { Clear(); }

    template <typename... Args, typename Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        const ListenerHandle handle = event.AddListener(std::move(listener));
        _removers.push_back([&event, handle] { event.RemoveListener(handle); });
    }

    void Clear() {
        auto removers = std::move(_removers);
        _removers.clear();
        for (auto& remove : removers) remove();
    }

private:
    std::vector<std::function<void()>> _removers;
};

}  // namespace DrovaneGames::DrovaneAds
