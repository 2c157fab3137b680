// A circle-shaped collider: the shape of units, nodes and map balls.
#pragma once

#include "platform/physics/Collider2D.h"

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // in local units, scaled by the larger of the object's x and y scale

    Vector2 WorldCentre() const;
    float WorldRadius() const;

    Bounds2D WorldBounds() const override;
    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 centre, float radius) const override;
    bool Overlaps(const Collider2D& other) const override;
    float RaycastShape(Vector2 origin, Vector2 unitDirection, float maxDistance) const override;
};
