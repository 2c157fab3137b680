#include "platform/core/Transform.h"

#include <bit>

#include "platform/core/SceneObject.h"

namespace {
Vector3 Rotate(Vector3 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
Vector3 SafeDivide(Vector3 p, Vector3 s) {
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}
// Positive zero only: adding it is what a walk through an unmoved parent does to a point.
bool IsOrigin(Vector3 p) {
    return std::bit_cast<uint32_t>(p.x) == 0 && std::bit_cast<uint32_t>(p.y) == 0 &&
           std::bit_cast<uint32_t>(p.z) == 0;
}
}  // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Forget() {
    _worldKnown = false;
    for (SceneObject* child : _owner.Children()) child->GetTransform().Changed();
}

bool Transform::LocallyIdentity() const {
    return IsOrigin(_localPosition) && _localAngle == 0 && _localScale == Vector3{1, 1, 1};
}

// The same steps as a walk through the parents each time, so the kept values are those numbers.
void Transform::Recompute() const {
    const Transform* parent = Parent();
    if (!parent) {
        _world = {_localPosition, _localScale, _localAngle + 0, LocallyIdentity()};
    } else {
        const WorldValues& p = parent->World();
        _world.position = ParentPoint(_localPosition);
        _world.lossyScale = {p.lossyScale.x * _localScale.x, p.lossyScale.y * _localScale.y,
                             p.lossyScale.z * _localScale.z};
        _world.angle = _localAngle + p.angle;
        _world.identity = p.identity && LocallyIdentity();
    }
    _worldKnown = true;
}

// A point in the parent's space taken to the world. Parents that leave a point in place only add
// a zero, which turns a negative zero positive.
Vector3 Transform::ParentPoint(Vector3 inParent) const {
    const Transform* parent = Parent();
    if (!parent) return inParent;
    return parent->World().identity ? inParent + Vector3{} : parent->TransformPoint(inParent);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
    return ParentPoint(Rotate(scaled, _localAngle) + _localPosition);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    if (World().identity) return world;  // each step would give back the very same numbers
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return SafeDivide(Rotate(inParent - _localPosition, -_localAngle), _localScale);
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
    Changed();
}

void Transform::SetAngle(float worldDegrees) {
    const Transform* parent = Parent();
    _localAngle = worldDegrees - (parent ? parent->Angle() : 0);
    Changed();
}
