#include "platform/core/Transform.h"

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
}  // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
    const Vector3 inParent = Rotate(scaled, _localAngle) + _localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return SafeDivide(Rotate(inParent - _localPosition, -_localAngle), _localScale);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Angle() const {
    const Transform* parent = Parent();
    return _localAngle + (parent ? parent->Angle() : 0);
}

void Transform::SetAngle(float worldDegrees) {
    const Transform* parent = Parent();
    _localAngle = worldDegrees - (parent ? parent->Angle() : 0);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return _localScale;
    const Vector3 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}
