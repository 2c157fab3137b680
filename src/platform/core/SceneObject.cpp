#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

SceneObject::~SceneObject() { MarkDestroyed(); }

Engine& SceneObject::GetEngine() const { return _scene.GetEngine(); }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

bool SceneObject::IsPersistent() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_persistent;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    if (parentActive && !_destroying) PropagateActive(active);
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
    const bool wasActive = ActiveInHierarchy();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorldPosition) _transform.SetPosition(world);
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive && !_destroying) PropagateActive(isActive);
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

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._object = this;
    _components.push_back(std::move(component));
    _scene.Register(c);
}
