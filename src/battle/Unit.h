// A unit of the battle: handed out by the pool, it flies straight at its target node at every
// physics step, joins or hits the node on arrival, and fights the first enemy unit it touches.
#pragma once

#include "battle/IUnit.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

class Unit final : public Component, public IUnit {
public:
    // Set by the unit template.
    float _speed = 0;
    Ref<SpriteRenderer> _skinSprite;
    Ref<Rigidbody2D> _rig;
    Ref<Animator> _animator;

    int Fraction() const override { return _fraction; }
    // Also moves the unit to its fraction's physics layer (PoolUnits::LayerOf).
    void SetFraction(int fraction) override;
    SpriteRenderer* SkinSprite() const override { return _skinSprite.Get(); }
    bool IsActive() const override;
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { _speed = speed; }
    Vector2 Position() const override;
    void SetPosition(Vector2 position) override;
    SceneObject& GetSceneObject() const override { return GetObject(); }
    void MoveTo(INode& node) override;
    void OnMoveEnd(INode& node) override;
    void Activate() override;
    // Deactivates an idle unit at once; a flying one stops, fights and vanishes 2 s later.
    void Disable() override;
    void SetHardPosition(Vector3 position) override;

    // The node it flies to, or null while idle.
    INode* Target() const { return _target.Get(); }

    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    Routine DeactivateLater();
    void Stop();

    Ref<INode> _target;
    float _offset = 0;
    int _fraction = -1;
};
