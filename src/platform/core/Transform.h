// Where a scene object stands: local position, 2D rotation (degrees about z) and scale, relative
// to its parent; world values are worked out through the parents.
// The world place, angle and scale are kept once worked out and marked stale, with every
// descendant's, when a local value or the parent changes: a battle asks them of hundreds of units
// several times a step while few of them move their parents. The kept values are the very numbers
// the walk through the parents gives.
#pragma once

#include "platform/core/Math.h"

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        Changed();
    }
    float LocalAngle() const { return _localAngle; }
    void SetLocalAngle(float degrees) {
        _localAngle = degrees;
        Changed();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Changed();
    }

    Vector3 Position() const { return World().position; }
    void SetPosition(Vector3 world);
    float Angle() const { return World().angle; }
    void SetAngle(float worldDegrees);
    Vector3 LossyScale() const { return World().lossyScale; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    SceneObject& Object() const { return _owner; }

    // This object's and its descendants' world values are stale: a local value or the parent
    // changed.
    void Changed() {
        if (_worldKnown) Forget();
    }

private:
    struct WorldValues {
        Vector3 position;
        Vector3 lossyScale;
        float angle = 0;
        // This and every parent leave a point where it is, so the walk through them can be
        // skipped.
        bool identity = false;
    };

    // A known transform has known parents, so a stale one has stale descendants and marking
    // stops at the first one already stale.
    const WorldValues& World() const {
        if (!_worldKnown) Recompute();
        return _world;
    }
    void Recompute() const;
    void Forget();
    bool LocallyIdentity() const;
    Vector3 ParentPoint(Vector3 inParent) const;

    SceneObject& _owner;
    Vector3 _localPosition;
    float _localAngle = 0;
    Vector3 _localScale{1, 1, 1};
    mutable WorldValues _world;
    mutable bool _worldKnown = false;
};
