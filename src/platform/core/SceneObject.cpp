#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

SceneObject::~SceneObject() { MarkDestroyed(); }

Engine& SceneObject::GetEngine() const { return _scene.GetEngine(); }

bool SceneObject::IsPersistent() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_persistent;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

// The whole subtree's flags change before any OnEnable or OnDisable runs, so those calls see
// the hierarchy as it now is.
void SceneObject::RefreshActive() {
    if (RefreshActiveFlags() && !_destroying) PropagateActive(_activeInHierarchy);
}

// Whether this object's state in the hierarchy changed; only then can its children's have.
bool SceneObject::RefreshActiveFlags() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return false;
    _activeInHierarchy = active;
    for (SceneObject* child : _children) child->RefreshActiveFlags();
    return true;
}

void SceneObject::PropagateActive(bool becameActive) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (becameActive)
            _scene.Wake(c);
        else
            _scene.TearDown(c);
    }
    // Children whose own flag is off stay as they are: their state in the hierarchy did not change.
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_activeSelf) _children[i]->PropagateActive(becameActive);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) return;  // would make a cycle
    const Vector3 world = _transform.Position();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    _transform.Changed();
    if (_parent) _parent->_children.push_back(this);
    if (keepWorldPosition) _transform.SetPosition(world);
    RefreshActive();
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (SceneObject* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(const std::string& name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, FramePhases phases) {
    Component& c = *component;
    c._object = this;
    _components.push_back(std::move(component));
    _byType.clear();
    _scene.Register(c, phases);
}
