// A behaviour attached to a scene object. The engine calls its lifecycle in this order:
// Awake (once, when the object first becomes active), OnEnable, Start (before its first Update),
// then every frame FixedUpdate (per physics step), Update and LateUpdate while it is enabled and
// its object is active in the hierarchy; OnDisable and OnDestroy on the way out.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Engine;
class SceneObject;
class Transform;
class Collider2D;
struct PointerEventData;
struct Time;
class Input;
class Random;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy: gets the per-frame calls.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(const RoutineHandle& handle) const;

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics contacts, to the components of both objects.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Pointer events, to the components of the UI element or world collider under the pointer.
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
    // Whether this component takes pointer events (the event system asks before routing).
    virtual bool HandlesPointer() const { return false; }

    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool) {}

protected:
    Component() = default;
    const Time& GetTime() const;
    Input& GetInput() const;
    Random& GetRandom() const;

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* _object = nullptr;
    uint64_t _serial = 0;  // the scene's count of components made before it
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _waitingForStart = false;  // in the scene's list of those to start
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroying = false;
    std::vector<uint64_t> _routines;
    size_t _routinesAfterPrune = 0;
};

#include "platform/core/SceneObject.h"

inline bool Component::IsActiveAndEnabled() const {
    return _enabled && _object->ActiveInHierarchy();
}

template <typename T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
