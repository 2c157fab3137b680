// A named object of a scene: a transform, children, components and an active flag. Objects are
// owned by the engine's scene and destroyed at the end of the frame they are destroyed in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/FramePhases.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeKey.h"

class Component;
class Scene;
class Engine;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    // Its own flag and every ancestor's are on; kept up to date on every change, as the frame's
    // loops ask it of every component.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    const std::vector<SceneObject*>& Children() const { return _children; }
    SceneObject* FindChild(const std::string& name) const;  // direct children only
    SceneObject* FindDescendant(const std::string& name) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), FramePhasesOf<T>());
        return component;
    }
    template <typename T>
    T* GetComponent() const {
        const std::vector<void*>& found = Found<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (void* t : Found<T>()) out.push_back(static_cast<T*>(t));
        return out;
    }
    // The last component of type T, or null.
    template <typename T>
    T* GetLastComponent() const {
        const std::vector<void*>& found = Found<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.back());
    }
    // Calls `use` with each component of type T in component order, without making a list: for
    // walks that visit every object each frame.
    template <typename T, typename Use>
    void ForEachComponent(Use&& use) const {
        for (void* t : Found<T>()) use(static_cast<T*>(t));
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    Scene& GetScene() const { return _scene; }
    Engine& GetEngine() const;
    bool IsDestroying() const { return _destroying; }
    bool IsPersistent() const;

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, FramePhases phases);
    void RefreshActive();
    bool RefreshActiveFlags();
    void PropagateActive(bool becameActive);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (void* t : Found<T>()) out.push_back(static_cast<T*>(t));
        for (SceneObject* child : _children) child->CollectInChildren(out, includeInactive);
    }
    // The components of type T in component order, as T pointers: cast once per object and type,
    // then kept until a component is added or removed, so the UI's walk of every element each
    // frame asks no cast and compares no type names.
    template <typename T>
    const std::vector<void*>& Found() const {
        const size_t key = TypeKeyOf<T>();
        for (const TypedComponents& typed : _byType)
            if (typed.key == key) return typed.found;
        std::vector<void*> found;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        _byType.push_back({key, std::move(found)});
        return _byType.back().found;
    }

    Scene& _scene;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    bool _persistent = false;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    struct TypedComponents {
        size_t key;
        std::vector<void*> found;
    };
    mutable std::vector<TypedComponents> _byType;
    Transform _transform{*this};
};
