// Objects and components are referred to through Ref<T>: a reference that reads null once its
// target has been destroyed, so "if it still exists" is a plain test and a scene reload never
// leaves a dangling pointer behind.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

// The liveness flag shared between an object and every Ref to it.
struct ObjectLife {
    bool alive = true;
};

// Base of everything a Ref can point at: scene objects and components.
class Object {
public:
    Object() : _life(std::make_shared<ObjectLife>()) {}
    virtual ~Object() { _life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

protected:
    // Called when the object is destroyed, before its memory goes: every Ref reads null from now.
    void MarkDestroyed() { _life->alive = false; }

private:
    std::shared_ptr<ObjectLife> _life;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _life(other.Life()), _target(other.Raw()) {}

    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    const std::shared_ptr<ObjectLife>& Life() const { return _life; }
    T* Raw() const { return _target; }

private:
    void Reset(T* target) {
        _target = target;
        if (!target) return;
        const Object* object;
        if constexpr (std::derived_from<T, Object>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);  // an interface of a component
        if (object) _life = object->Life();
        else _target = nullptr;
    }

    std::shared_ptr<ObjectLife> _life;
    T* _target = nullptr;
};
