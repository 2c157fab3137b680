/*
 * Drives components from registration through Awake, OnEnable, Start and the frame phases to
 * OnDisable and OnDestroy. Register files a component in raw-pointer lists and hands it to Wake,
 * which runs Awake at once or, while a construction scope is open, queues it. Wake also lists it
 * for RunStarts, and the frame phases skip whatever has not started. Destroy requests wait in
 * queues until DestroyMarkedNow runs the teardown calls, prunes the lists and only then frees
 * memory. Objects own their components, so a pointer has to leave the lists before its object
 * goes.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void LogFailure(const std::exception& error) { Log::Error(error.what()); }

Scene::~Scene() {
    // Components go before their objects' memory, so no OnDestroy sees a half-freed scene.
    for (auto& object : _objects) object->_destroying = true;
    _components.clear();
    _typeIndex.clear();
    _objects.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    _objects.push_back(std::move(owned));
    // False keeps the local position, so a new child is placed relative to its parent.
    if (parent) object.SetParent(parent, false);
    return object;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& tmpl, SceneObject* parent) {
    ConstructionScope scope(*this);
    return tmpl(*this, parent);
}

SceneObject& Scene::Instantiate(const ObjectTemplate& tmpl, Vector3 position, SceneObject* parent) {
    ConstructionScope scope(*this);
    SceneObject& object = tmpl(*this, parent);
    // The scope is still open here, so Awake sees the final position.
    object.GetTransform().SetPosition(position);
    return object;
}

void Scene::EndConstruction() {
    if (--_constructionDepth > 0) return;
    // An Awake may open and close a scope of its own, which walks and clears this same list;
    // reading the size on each round then ends this loop.
    for (size_t i = 0; i < _pendingWake.size(); ++i) {
        Component* c = _pendingWake[i];
        if (!c->_destroying && c->_object->ActiveInHierarchy()) Wake(*c);
    }
    _pendingWake.clear();
}

const std::vector<Component*>& Scene::Index(size_t key, bool (*isA)(const Component&)) const {
    // With 2 slots, key 5 grows the table to 6 and leaves slots 2 to 4 null. Each index sits
    // behind a pointer, so references returned earlier survive the growth.
    if (key >= _typeIndex.size()) _typeIndex.resize(key + 1);
    if (!_typeIndex[key]) {
        auto index = std::make_unique<TypeIndex>(TypeIndex{isA, {}});
        for (Component* c : _components)
            if (isA(*c)) index->members.push_back(c);
        _typeIndex[key] = std::move(index);
    }
    return _typeIndex[key]->members;
}

void Scene::Register(Component& component, FramePhases phases) {
    component._serial = _componentsMade++;
    _components.push_back(&component);
    // Index scans the scene only once per type, so the indexes already built must take in the
    // newcomer here. Base types match too, so it may join several.
    for (const auto& index : _typeIndex)
        if (index && index->isA(component)) index->members.push_back(&component);
    if (phases.fixedUpdate) _fixedUpdaters.push_back(&component);
    if (phases.update) _updaters.push_back(&component);
    if (phases.lateUpdate) _lateUpdaters.push_back(&component);
    if (component._object->ActiveInHierarchy()) Wake(component);
}

// May run many times for one component. Each flag is set before its call, so a call that leads
// back here does not repeat itself. A disabled component still gets Awake, but not OnEnable.
void Scene::Wake(Component& c) {
    if (c._destroying) return;
    if (_constructionDepth > 0) {
        _pendingWake.push_back(&c);
        return;
    }
    if (!c._started && !c._waitingForStart) AddUnstarted(c);
    if (!c._awoken) {
        c._awoken = true;
        SafeCall([&c] { c.Awake(); });
    }
    // Decided after Awake, which may have disabled, deactivated or destroyed the component.
    if (c._enabled && !c._enabledCalled && !c._destroying && c._object->ActiveInHierarchy()) {
        c._enabledCalled = true;
        SafeCall([&c] { c.OnEnable(); });
    }
}

// A component can start only once woken, enabled and active: it waits in the list while it may
// start, in among the others where it was made.
void Scene::AddUnstarted(Component& component) {
    component._waitingForStart = true;
    // Serial 5 goes between 3 and 8, so a component woken late still stands ahead of younger ones.
    const auto at = std::upper_bound(
        _unstarted.begin(), _unstarted.end(), component._serial,
        [](uint64_t serial, const Component* other) { return serial < other->_serial; });
    _unstarted.insert(at, &component);
}

// OnDisable runs only to match an earlier OnEnable; clearing the flag lets a later Wake enable the
// component again.
void Scene::TearDown(Component& c) {
    if (c._enabledCalled) {
        c._enabledCalled = false;
        SafeCall([&c] { c.OnDisable(); });
    }
    c.StopAllRoutines();
}

// Components made during a phase wait for the next one.
void Scene::RunPhase(const std::vector<Component*>& components, void (Component::*call)()) {
    // With 4 listed, a fifth added during the second's call is not run. Indexing keeps working
    // when that growth moves the list's storage.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c->_started && !c->_destroying && c->IsActiveAndEnabled())
            SafeCall([c, call] { (c->*call)(); });
    }
}

void Scene::RunFixedUpdate() {
    RunPhase(_fixedUpdaters, &Component::FixedUpdate);
}
void Scene::RunUpdate() {
    RunPhase(_updaters, &Component::Update);
}
void Scene::RunLateUpdate() {
    RunPhase(_lateUpdaters, &Component::LateUpdate);
}

// Components made after c and woken by its Start start in the same pass; those made before it
// wait for the next one.
void Scene::RunStarts() {
    // With serials 4 and 7 listed, a 9 woken by 4's Start is reached in this pass. A 2 woken by
    // 7's Start goes in front and shifts 7 from index 1 to 2, so the index must follow or 7 would
    // be met again.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* c = _unstarted[i];
        if (c->_started || c->_destroying || !c->IsActiveAndEnabled()) continue;
        c->_started = true;
        SafeCall([c] { c->Start(); });
        while (_unstarted[i] != c) ++i;  // past those woken ahead of it
    }
    // Those that cannot start now come back through Wake once they can.
    std::erase_if(_unstarted, [](Component* c) {
        // A component dropped with the flag still set would never be queued again, as Wake checks
        // it.
        c->_waitingForStart = !c->_started && !c->_destroying && c->IsActiveAndEnabled();
        return !c->_waitingForStart;
    });
}

void Scene::Destroy(SceneObject& object, float delay) {
    if (object._destroying) return;
    if (delay > 0)
        _timedDestroy.push_back({Ref<SceneObject>(object), _engine.GetTime().time + delay});
    else
        _pendingDestroy.emplace_back(object);
}

void Scene::Destroy(Component& component) {
    if (!component._destroying) _pendingComponentDestroy.emplace_back(component);
}

void Scene::DontDestroyOnLoad(SceneObject& object) {
    // Unload reads the flag on root objects only, so the object must become a root; its children
    // then survive with it.
    object.SetParent(nullptr);
    object._persistent = true;
}

SceneObject* Scene::Find(const std::string& name) const {
    for (const auto& object : _objects)
        if (!object->_destroying && object->Name() == name && object->ActiveInHierarchy())
            return object.get();
    return nullptr;
}

void Scene::MarkForDestroy(SceneObject& object) {
    if (object._destroying) return;
    object._destroying = true;
    // A separate pass, so all of this object's OnDisable calls come before its first OnDestroy.
    for (auto& c : object._components) TearDown(*c);
    for (auto& c : object._components) {
        c->_destroying = true;
        if (c->_awoken) SafeCall([&c] { c->OnDestroy(); });
    }
    for (SceneObject* child : object._children) MarkForDestroy(*child);
}

void Scene::RunDestroys() {
    const double now = _engine.GetTime().time;
    // An object destroyed at time 10 with a delay of 2.5 goes in the first run where the time is
    // at least 12.5.
    for (auto& timed : _timedDestroy)
        if (timed.object && timed.at <= now) _pendingDestroy.push_back(timed.object);
    std::erase_if(_timedDestroy, [now](const Timed& t) { return !t.object || t.at <= now; });
    DestroyMarkedNow();
}

void Scene::DestroyMarkedNow() {
    if (_pendingDestroy.empty() && _pendingComponentDestroy.empty()) return;
    // OnDestroy may destroy more: keep going until nothing new is asked for.
    std::vector<SceneObject*> tops;
    std::vector<Component*> lone;
    // Both queues may grow during these calls, hence the indexes. An object queued twice is
    // skipped the second time by its flag.
    for (size_t i = 0, j = 0; i < _pendingDestroy.size() || j < _pendingComponentDestroy.size();) {
        if (i < _pendingDestroy.size()) {
            if (SceneObject* o = _pendingDestroy[i++].Get(); o && !o->_destroying) {
                MarkForDestroy(*o);
                tops.push_back(o);
            }
            continue;
        }
        if (Component* c = _pendingComponentDestroy[j++].Get(); c && !c->_destroying) {
            TearDown(*c);
            c->_destroying = true;
            if (c->_awoken) SafeCall([c] { c->OnDestroy(); });
            lone.push_back(c);
        }
    }
    _pendingDestroy.clear();
    _pendingComponentDestroy.clear();
    // Marked components are still allocated here; the lists must drop them before the frees below.
    for (auto* list :
         {&_components, &_unstarted, &_fixedUpdaters, &_updaters, &_lateUpdaters, &_pendingWake})
        std::erase_if(*list, [](const Component* c) { return c->_destroying; });
    for (const auto& index : _typeIndex)
        if (index) std::erase_if(index->members, [](const Component* c) { return c->_destroying; });
    for (Component* c : lone) {
        SceneObject& object = *c->_object;
        // The cached look-ups hold raw pointers to the component about to be freed.
        object._byType.clear();
        if (!object._destroying)
            std::erase_if(object._components, [c](const auto& p) { return p.get() == c; });
    }
    // A surviving parent would otherwise keep a dangling child pointer.
    for (SceneObject* o : tops)
        if (o->_parent && !o->_parent->_destroying) std::erase(o->_parent->_children, o);
    std::erase_if(_objects, [](const auto& o) { return o->_destroying; });
}

void Scene::Unload() {
    // Roots are enough, as MarkForDestroy goes down through the children.
    for (auto& object : _objects)
        if (!object->_parent && !object->_persistent) _pendingDestroy.emplace_back(*object);
    _timedDestroy.clear();
    DestroyMarkedNow();
}

void Scene::NotifyQuit() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (!c->_destroying && c->IsActiveAndEnabled()) SafeCall([c] { c->OnApplicationQuit(); });
    }
}
