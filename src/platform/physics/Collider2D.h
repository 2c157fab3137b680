// The shape part of a physics object: where on which layer it can be touched, hit and pointed at.
// The object's Layer() is the physics layer (0..31); a collider takes part while it is enabled
// and its object is active in the hierarchy.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 min, max;
};

// A circle in world units.
struct Circle2D {
    Vector2 centre;
    float radius;
};

class Collider2D : public Component {
public:
    Vector2 offset;  // of the shape's centre from the object's position, in local units
    // A trigger reports its contacts. No solid response is simulated, so a pair of colliders is
    // reported when at least one of them is a trigger.
    bool isTrigger = false;

    // True while the physics world takes this collider into account.
    bool InSimulation() const { return _index != kNotInSimulation; }
    // The physics layer: the object's layer.
    int Layer() const;
    // The bit of this collider's layer in a layer mask; 0 when the layer is out of range.
    uint32_t LayerBit() const;

    virtual Bounds2D WorldBounds() const = 0;
    // The shape as a world circle, for the shapes that are one: the physics step reads it once
    // a step for the box and for every pair the box finds. Nothing for other shapes.
    virtual std::optional<Circle2D> WorldCircle() const { return std::nullopt; }
    virtual bool OverlapPoint(Vector2 point) const = 0;
    virtual bool OverlapCircle(Vector2 centre, float radius) const = 0;
    // Whether the two shapes touch; every shape answers through the others' OverlapCircle etc.
    virtual bool Overlaps(const Collider2D& other) const = 0;
    // Distance along a unit direction to where the ray first enters the shape (0 when it starts
    // inside), or a negative value when the ray misses it within maxDistance.
    virtual float RaycastShape(Vector2 origin, Vector2 unitDirection, float maxDistance) const = 0;

protected:
    Collider2D() = default;

private:
    friend class Physics2D;
    static constexpr uint32_t kNotInSimulation = std::numeric_limits<uint32_t>::max();

    void OnEnable() override;
    void OnDisable() override;

    uint32_t _index = kNotInSimulation;  // place in the physics world's list
    uint64_t _serial = 0;                // new every time the collider enters the simulation
};
