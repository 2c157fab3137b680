/*
 * Steers a unit to its target and settles what happens when it arrives or meets an enemy. MoveTo
 * sets the target, FixedUpdate turns it into a velocity, and both arrival and a hostile touch lead
 * to Disable. Disable reads _target to tell a flying unit from an idle one, so FixedUpdate and
 * OnTriggerEnter2D clear their own unit's target after that call.
 */
#include "battle/Unit.h"

#include <cmath>

#include "battle/INode.h"
#include "battle/PoolUnits.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

namespace {
constexpr float c_aimSpread = 0.1f;
constexpr float c_speedBase = 1;
constexpr float c_speedScale = 0.8f;
// Arrival is decided by distance: within 0.1 of the aim point.
constexpr float c_arrivalSqrDistance = 0.01f;
constexpr double c_fightTime = 2;
}  // namespace

void Unit::SetFraction(int fraction) {
    _fraction = fraction;
    if (PoolUnits* pool = PoolUnits::Instance.Get()) GetObject().SetLayer(pool->LayerOf(fraction));
}

bool Unit::IsActive() const {
    return GetObject().ActiveInHierarchy();
}

Vector2 Unit::Position() const {
    return _rig ? _rig->Position() : GetTransform().Position().XY();
}

void Unit::SetPosition(Vector2 position) {
    if (_rig) _rig->MovePosition(position);
}

void Unit::SetHardPosition(Vector3 position) {
    // Moves the transform and the body together, so Position, which reads the body first, matches
    // the transform.
    GetTransform().SetPosition(position);
    if (_rig) _rig->SetPosition(position.XY());
}

void Unit::MoveTo(INode& node) {
    _target = &node;
    // A random Value of 0.9 aims 0.04 above the node's position, so units sent together spread
    // out.
    _offset = (GetRandom().Value() - 0.5f) * c_aimSpread;
}

void Unit::Activate() {
    GetObject().SetActive(true);
}

void Unit::FixedUpdate() {
    INode* target = _target.Get();
    if (!target) return;
    const Vector2 aim = target->WorldPosition() + Vector2{0, _offset};
    const Vector2 d = aim - Position();
    // A _speed of 4 gives (4 + 1) * 0.8 = 4; a _speed of 0 still moves at 0.8.
    if (_rig) _rig->velocity = d.Normalized() * ((_speed + c_speedBase) * c_speedScale);
    if (d.SqrMagnitude() < c_arrivalSqrDistance) {
        OnMoveEnd(*target);
        Disable();
        _target = nullptr;
    }
}

void Unit::OnMoveEnd(INode& node) {
    Transform& transform = GetTransform();
    Vector3 scale = transform.LocalScale();
    const bool nodeOnTheRight = node.WorldPosition().x - GetTransform().Position().x >= 0;
    scale.x = nodeOnTheRight ? std::abs(scale.x) : -std::abs(scale.x);
    transform.SetLocalScale(scale);
    node.TakeUnit(*this);
    // Read after TakeUnit, so a change of owner made there counts.
    if (node.Fraction() == _fraction) GetObject().SetActive(false);
}

void Unit::Disable() {
    if (!_target) {
        GetObject().SetActive(false);
        return;
    }
    Stop();
    if (_animator) _animator->SetTrigger("Fight");
    StartRoutine(DeactivateLater());
}

Routine Unit::DeactivateLater() {
    co_await Wait::Seconds(c_fightTime);
    GetObject().SetActive(false);
}

void Unit::Stop() {
    if (_rig) _rig->velocity = {};
}

void Unit::OnTriggerEnter2D(Collider2D& other) {
    Unit* unit = other.GetObject().GetComponent<Unit>();
    if (!unit || unit->_fraction == _fraction) return;
    unit->Disable();
    Disable();
    // With the target kept, the next FixedUpdate would set the velocity again.
    _target = nullptr;
    Stop();
}
