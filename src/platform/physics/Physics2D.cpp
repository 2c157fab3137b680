#include "platform/physics/Physics2D.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

uint32_t Physics2D::LayerBit(int layer) {
    return layer >= 0 && layer < LayerCount ? 1u << layer : 0u;
}

void Physics2D::Step(float) {}
void Physics2D::IgnoreLayerCollision(int, int, bool) {}
bool Physics2D::GetIgnoreLayerCollision(int, int) const {
    return false;
}
RaycastHit2D Physics2D::Raycast(Vector2, Vector2, float, uint32_t) const {
    return {};
}
Collider2D* Physics2D::OverlapPoint(Vector2, uint32_t) const {
    return nullptr;
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2, uint32_t) const {
    return {};
}
Collider2D* Physics2D::OverlapCircle(Vector2, float, uint32_t) const {
    return nullptr;
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2, float, uint32_t) const {
    return {};
}
void Physics2D::Add(Collider2D&) {}
void Physics2D::Remove(Collider2D&) {}
void Physics2D::Add(Rigidbody2D&) {}
void Physics2D::Remove(Rigidbody2D&) {}
