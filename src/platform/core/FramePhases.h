// Which of the per-frame calls a component's class overrides, so that each of the scene's loops
// visits only the components that do something in it.
#pragma once

#include <concepts>

class Component;

struct FramePhases {
    bool fixedUpdate = false;
    bool update = false;
    bool lateUpdate = false;
};

// T keeps Component's own do-nothing call when the name still finds it. Once T or a class
// between it and Component declares the call, it does not; nor when the declaration is private
// (out of reach here), so every override counts.
template <typename T>
concept KeepsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <typename T>
concept KeepsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <typename T>
concept KeepsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

template <typename T>
constexpr FramePhases FramePhasesOf() {
    return {.fixedUpdate = !KeepsFixedUpdate<T>,
            .update = !KeepsUpdate<T>,
            .lateUpdate = !KeepsLateUpdate<T>};
}
