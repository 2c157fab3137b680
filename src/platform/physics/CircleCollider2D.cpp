#include "platform/physics/CircleCollider2D.h"

Vector2 CircleCollider2D::WorldCentre() const {
    return {};
}
float CircleCollider2D::WorldRadius() const {
    return radius;
}
Bounds2D CircleCollider2D::WorldBounds() const {
    return {};
}
bool CircleCollider2D::OverlapPoint(Vector2) const {
    return false;
}
bool CircleCollider2D::OverlapCircle(Vector2, float) const {
    return false;
}
bool CircleCollider2D::Overlaps(const Collider2D&) const {
    return false;
}
float CircleCollider2D::RaycastShape(Vector2, Vector2, float) const {
    return -1;
}
