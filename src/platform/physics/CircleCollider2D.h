// A circle-shaped collider: the shape of units, nodes and map balls.
#pragma once

#include "platform/physics/Collider2D.h"

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // in local units, scaled by the larger of the object's x and y scale

    Vector2 WorldCentre() const;
    float WorldRadius() const;

    // The box around a circle, and whether two circles touch (borders touching count). Inline:
    // the physics step asks both for every unit and every pair.
    static Bounds2D BoundsOf(const Circle2D& circle) {
        const Vector2 c = circle.centre;
        const float r = circle.radius;
        return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
    }
    static bool Touch(const Circle2D& self, const Circle2D& other) {
        const float reach = self.radius + other.radius;
        return (other.centre - self.centre).SqrMagnitude() <= reach * reach;
    }

    Bounds2D WorldBounds() const override;
    std::optional<Circle2D> WorldCircle() const override;
    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 centre, float radius) const override;
    bool Overlaps(const Collider2D& other) const override;
    float RaycastShape(Vector2 origin, Vector2 unitDirection, float maxDistance) const override;
};
