// An engine with helpers to place circle colliders and read back the contacts they were told of.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

// Keeps the names of the objects this one is touching, and counts the calls.
class ContactRecorder final : public Component {
public:
    std::multiset<std::string> touching;
    int enters = 0, exits = 0;

    void OnTriggerEnter2D(Collider2D& other) override {
        ++enters;
        touching.insert(other.GetObject().Name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        ++exits;
        if (auto it = touching.find(other.GetObject().Name()); it != touching.end())
            touching.erase(it);
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    Physics2D& physics() { return engine.Physics(); }
    void Step() { physics().Step(0.02f); }

    CircleCollider2D& Ball(const std::string& name, Vector2 position, float radius = 0.5f,
                           int layer = 0, bool trigger = true) {
        SceneObject& object = scene().CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.radius = radius;
        collider.isTrigger = trigger;
        object.AddComponent<ContactRecorder>();
        return collider;
    }
    static ContactRecorder& Recorder(Collider2D& c) {
        return *c.GetObject().GetComponent<ContactRecorder>();
    }
};
