/*
 * Works out the circle's world centre and radius from its object's transform and answers box,
 * overlap and ray queries with them. Nothing is cached here, so every query reads the transform
 * afresh.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

Vector2 CircleCollider2D::WorldCentre() const {
    return GetTransform().TransformPoint(Vector3(offset)).XY();
}

float CircleCollider2D::WorldRadius() const {
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scale (2, -3) gives
    // 1.5.
    const Vector3 scale = GetTransform().LossyScale();
    return radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

Bounds2D CircleCollider2D::WorldBounds() const {
    return BoundsOf({WorldCentre(), WorldRadius()});
}

std::optional<Circle2D> CircleCollider2D::WorldCircle() const {
    return Circle2D{WorldCentre(), WorldRadius()};
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    const float r = WorldRadius();
    return (point - WorldCentre()).SqrMagnitude() <= r * r;
}

bool CircleCollider2D::OverlapCircle(Vector2 centre, float otherRadius) const {
    return Touch({WorldCentre(), WorldRadius()}, {centre, otherRadius});
}

bool CircleCollider2D::Overlaps(const Collider2D& other) const {
    // Passing its own circle on lets the other shape pick the test, without checking its type
    // here.
    return other.OverlapCircle(WorldCentre(), WorldRadius());
}

float CircleCollider2D::RaycastShape(Vector2 origin, Vector2 unitDirection,
                                     float maxDistance) const {
    const float r = WorldRadius();
    const Vector2 fromCentre = origin - WorldCentre();
    const float outside = fromCentre.SqrMagnitude() - r * r;
    if (outside <= 0) return 0;
    const float along = Vector2::Dot(fromCentre, unitDirection);
    if (along > 0) return -1;  // moving away from the circle
    // The unit direction reduces the quadratic to this; its smaller root is the entry. From 5
    // away, straight at radius 2: outside 21, along -5, discriminant 4, distance 3.
    const float discriminant = along * along - outside;
    if (discriminant < 0) return -1;
    const float distance = -along - std::sqrt(discriminant);
    return distance <= maxDistance ? distance : -1;
}
