#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"

Vector2 Rigidbody2D::Position() const {
    return GetTransform().Position().XY();
}
void Rigidbody2D::SetPosition(Vector2) {}
void Rigidbody2D::OnEnable() {
    GetEngine().Physics().Add(*this);
}
void Rigidbody2D::OnDisable() {
    GetEngine().Physics().Remove(*this);
}
void Rigidbody2D::Advance(float) {}
