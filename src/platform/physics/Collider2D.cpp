/*
 * Enters the collider into the physics world on enable, removes it on disable, and reads its layer
 * from the object.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"

int Collider2D::Layer() const {
    return GetObject().Layer();
}
uint32_t Collider2D::LayerBit() const {
    return Physics2D::LayerBit(Layer());
}
void Collider2D::OnEnable() {
    GetEngine().Physics().Add(*this);
}
void Collider2D::OnDisable() {
    GetEngine().Physics().Remove(*this);
}
