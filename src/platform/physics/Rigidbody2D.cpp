#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"

Vector2 Rigidbody2D::Position() const {
    return GetTransform().Position().XY();
}

// The object keeps its depth: bodies move in the plane only.
void Rigidbody2D::SetPosition(Vector2 position) {
    const float z = GetTransform().Position().z;
    GetTransform().SetPosition({position.x, position.y, z});
}

void Rigidbody2D::OnEnable() {
    GetEngine().Physics().Add(*this);
}

void Rigidbody2D::OnDisable() {
    GetEngine().Physics().Remove(*this);
    _pendingMove.reset();
}

void Rigidbody2D::Advance(float dt) {
    if (_pendingMove) {
        SetPosition(*_pendingMove);
        _pendingMove.reset();
    } else if (velocity != Vector2{}) {
        // One walk through the parents for the place and the depth it keeps.
        const Vector3 at = GetTransform().Position();
        const Vector2 to = at.XY() + velocity * dt;
        GetTransform().SetPosition({to.x, to.y, at.z});
    }
}
