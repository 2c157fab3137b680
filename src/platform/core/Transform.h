// Where a scene object stands: local position, 2D rotation (degrees about z) and scale, relative
// to its parent; world values are worked out through the parents.
#pragma once

#include "platform/core/Math.h"

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    float LocalAngle() const { return _localAngle; }
    void SetLocalAngle(float degrees) { _localAngle = degrees; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Angle() const;
    void SetAngle(float worldDegrees);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    SceneObject& Object() const { return _owner; }

private:
    SceneObject& _owner;
    Vector3 _localPosition;
    float _localAngle = 0;
    Vector3 _localScale{1, 1, 1};
};
