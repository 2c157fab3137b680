// The live objects of the running game: the active scene's objects plus those that survive scene
// loads. Runs the components' lifecycle calls in creation order and the deferred destroys.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FramePhases.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeKey.h"

class Engine;
class SceneObject;
class Component;

// A template is a builder function that makes one object tree (and may use its parent).
using ObjectTemplate = std::function<SceneObject&(Scene&, SceneObject* parent)>;

class Scene {
public:
    explicit Scene(Engine& engine) : _engine(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds a copy of a template; its components wake after the whole tree exists.
    SceneObject& Instantiate(const ObjectTemplate& tmpl, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const ObjectTemplate& tmpl, Vector3 position, SceneObject* parent = nullptr);

    // Deferred to the end of the frame (or to `delay` game seconds from now).
    void Destroy(SceneObject& object, float delay = 0);
    void Destroy(Component& component);
    void DontDestroyOnLoad(SceneObject& object);

    // While a construction scope is open, components wake only when the outermost scope closes,
    // so a scene builder can set every field before any Awake runs.
    void BeginConstruction() { ++_constructionDepth; }
    void EndConstruction();
    struct ConstructionScope {
        explicit ConstructionScope(Scene& s) : scene(s) { scene.BeginConstruction(); }
        ~ConstructionScope() { scene.EndConstruction(); }
        Scene& scene;
    };

    // The first active object with this name, or null.
    SceneObject* Find(const std::string& name) const;
    template <typename T>
    T* FindObjectOfType() const {
        for (Component* c : MembersOf<T>())
            if (Live(*c)) return static_cast<T*>(c);
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : MembersOf<T>())
            if (Live(*c)) out.push_back(static_cast<T*>(c));
        return out;
    }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
    size_t ObjectCount() const { return _objects.size(); }

    // Frame phases, run by the engine.
    // Start runs before a component's first FixedUpdate or Update, whichever comes first.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroys();
    // Destroys every object that does not survive scene loads, at once.
    void Unload();
    void NotifyQuit();

    Engine& GetEngine() const { return _engine; }

private:
    friend class SceneObject;
    friend class Component;

    // The components of one type in creation order, alive or on their way out, kept from the
    // first time the type is looked for: a look-up then walks only its own type's members, with
    // no cast of every component in the scene each time it is asked (the UI asks every frame).
    struct TypeIndex {
        bool (*isA)(const Component&);
        std::vector<Component*> members;
    };
    template <typename T>
    const std::vector<Component*>& MembersOf() const {
        static_assert(std::is_base_of_v<Component, T>, "look up components by a component type");
        return Index(TypeKeyOf<T>(),
                     [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    const std::vector<Component*>& Index(size_t key, bool (*isA)(const Component&)) const;
    static bool Live(const Component& c) { return !c._destroying && c.IsActiveAndEnabled(); }

    void Register(Component& component, FramePhases phases);
    void Wake(Component& component);
    void AddUnstarted(Component& component);
    void RunPhase(const std::vector<Component*>& components, void (Component::*call)());
    void MarkForDestroy(SceneObject& object);
    void TearDown(SceneObject& object);
    void TearDown(Component& component);
    void DestroyMarkedNow();

    Engine& _engine;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _components;  // creation order: the order of every lifecycle call
    uint64_t _componentsMade = 0;
    // In creation order too: those that may start (woken, not started yet), and those whose class
    // overrides a phase.
    std::vector<Component*> _unstarted;
    std::vector<Component*> _fixedUpdaters;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _pendingWake;
    std::vector<Ref<SceneObject>> _pendingDestroy;
    std::vector<Ref<Component>> _pendingComponentDestroy;
    struct Timed {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<Timed> _timedDestroy;
    int _constructionDepth = 0;
    mutable std::vector<std::unique_ptr<TypeIndex>> _typeIndex;  // by type key, null until asked
};

void LogFailure(const std::exception& error);

// Runs one lifecycle call; a failing operation is logged and the frame goes on.
template <typename F>
void SafeCall(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogFailure(e);
    }
}
