/*
 * Runs one base of the battle. A production routine adds units, a send launches them from the pool
 * one by one, and arriving units raise or lower the count. These changes go through SetUnitCount,
 * which keeps the body, the markers and the listeners in step. A hostile arrival that leaves no
 * units leads to FractionChange, which swaps the owner, stops the node's routines, sends included,
 * and starts production afresh.
 */
#include "battle/Node.h"

#include <algorithm>

#include "battle/IUnit.h"
#include "battle/PoolUnits.h"
#include "economy/BalanceSetting.h"
#include "economy/ProductionUpgrade.h"
#include "platform/core/Engine.h"
#include "services/VibrationsManager.h"

namespace {
// The body grows from half size at 0 units to full size at 25 units.
constexpr float c_bodyScaleMin = 0.01f;
constexpr float c_bodyCountOffset = 25;
constexpr float c_bodyCountSpan = 50;
constexpr double c_productionDelay = 2;
constexpr float c_idleWaitMin = 3, c_idleWaitMax = 6;
constexpr int c_idlePoses = 3;
constexpr int c_idleRest = 10;
constexpr double c_idlePoseTime = 1;
constexpr double c_sendSpacing = 0.07;
// Units leave a step towards the target, scattered sideways by at most 0.1.
constexpr float c_launchStep = 0.1f;
constexpr float c_launchScatter = 0.2f;
constexpr float c_unitScaleOfTarget = 0.3f;
}  // namespace

Vector2 Node::WorldPosition() const {
    const SceneObject& at = _transf ? *_transf : GetObject();
    return at.GetTransform().Position().XY();
}

// The sprite is kept even when there is no renderer, so Hat() still reports it. The copy comes
// first because the move empties the argument.
void Node::SetHat(SpritePtr hat) {
    _hat = hat;
    if (_hatRenderer) _hatRenderer->sprite = std::move(hat);
}

void Node::SetEye(SpritePtr eye) {
    _eye = eye;
    if (_eyeRenderer) _eyeRenderer->sprite = std::move(eye);
}

void Node::SetMouth(SpritePtr mouth) {
    _mouth = mouth;
    if (_mouthRenderer) _mouthRenderer->sprite = std::move(mouth);
}

// Paints the node at once. A null painter leaves the present look alone, and units launched later
// go unpainted.
void Node::SetPainter(PainterPtr painter) {
    _painter = std::move(painter);
    if (_painter) _painter->PaintNode(*this);
}

void Node::SetUnitCount(int count) {
    // Only the bottom is limited. Friendly arrivals may lift the count above _maxUnit, and
    // production then waits until it drops below the cap.
    _unitCount = std::max(0, count);
    // 0 units give 0.015, 10 give 0.021, and 25 or more give 0.03.
    const float s =
        std::clamp((float(_unitCount) + c_bodyCountOffset) / c_bodyCountSpan * c_bodyScaleMax,
                   c_bodyScaleMin, c_bodyScaleMax);
    if (_mainBall) _mainBall->GetTransform().SetLocalScale({s, s, s});
    const bool producing = _unitCount < _maxUnit;
    if (AddStatus) AddStatus->SetActive(producing);
    if (PauseStatus) PauseStatus->SetActive(!producing);
    OnUnitCountChange.Invoke(_unitCount);
}

void Node::Start() {
    SetUnitCount(_unitCount);
    StartRoutine(Production());
    StartRoutine(IdleAnimation());
}

float Node::ProductionRate() const {
    return _fraction == c_playerFraction ? ProductionUpgrade::GetValue()
                                         : BalanceSetting::EnemyProductionBalanc;
}

Routine Node::Production() {
    co_await Wait::Seconds(c_productionDelay);
    // Read once, so a new rate takes hold only when a capture restarts this routine. A rate of 2
    // makes a unit every 0.5 s.
    const double period = 1.0 / double(ProductionRate());
    for (;;) {
        if (_unitCount < _maxUnit) SetUnitCount(_unitCount + 1);
        co_await Wait::Seconds(period);
    }
}

Routine Node::IdleAnimation() {
    for (;;) {
        co_await Wait::Seconds(GetRandom().Range(c_idleWaitMin, c_idleWaitMax));
        if (_nodeAnimator) _nodeAnimator->SetInteger("Idle", GetRandom().Range(0, c_idlePoses));
        co_await Wait::Seconds(c_idlePoseTime);
        if (_nodeAnimator) _nodeAnimator->SetInteger("Idle", c_idleRest);
    }
}

void Node::SendUnitsTo(INode& node) {
    StartRoutine(Send(Ref<INode>(&node)));
}

Routine Node::Send(Ref<INode> target) {
    const int count = _unitCount;
    Trigger("Attack");
    OnAttack.Invoke();
    // The count at the start limits the launches, so units produced meanwhile cannot prolong the
    // send forever. The other two tests are repeated after each wait, since the count and the
    // target may have changed. Ten units with no additions launch nine and keep one.
    for (int i = 0; i < count && _unitCount > 1 && target; ++i) {
        LaunchUnit(*target);
        co_await Wait::Seconds(c_sendSpacing);
    }
}

void Node::LaunchUnit(INode& target) {
    IUnit& unit = PoolUnits::GetUnit();
    // The unit is sized by its target, not its sender: a target of scale 1.5 gives 0.45.
    const float s = target.GetSceneObject().GetTransform().LocalScale().y * c_unitScaleOfTarget;
    unit.GetSceneObject().GetTransform().SetLocalScale({s, s, s});
    unit.SetFraction(_fraction);
    unit.MoveTo(target);
    const Vector2 from = WorldPosition();
    const Vector2 d = (target.WorldPosition() - from).Normalized();
    const float v = GetRandom().Value() - 0.5f;
    // (d.y, -d.x) is at right angles to the direction d, so v shifts the start sideways only. With
    // d = (1, 0) and v = 0.25 the unit starts at an offset of (0.1, -0.05).
    unit.SetHardPosition({from.x + c_launchStep * d.x + c_launchScatter * v * d.y,
                          from.y + c_launchStep * d.y - c_launchScatter * v * d.x, 0});
    if (_painter) _painter->PaintUnit(unit);
    unit.Activate();
    SetUnitCount(_unitCount - 1);
}

void Node::TakeUnit(IUnit& unit) {
    if (unit.Fraction() == _fraction) {
        SetUnitCount(_unitCount + 1);
        return;
    }
    SetUnitCount(_unitCount - 1);
    Trigger("Hit");
    OnHit.Invoke();
    // The capturing unit is not added to the new owner's count: a node with 1 unit drops to 0,
    // changes hands and stays at 0 until production or a friendly unit adds one.
    if (_unitCount <= 0) FractionChange(unit.Fraction());
}

void Node::FractionChange(int fraction) {
    // Has to run before _fraction is overwritten, as it asks whether the player is losing the
    // node.
    if (_fraction == c_playerFraction) VibrationsManager::CallVibration(HapticTypes::Warning);
    _maxUnit = c_capturedMaxUnit;
    const int from = _fraction;
    // Written before the events fire, so a listener that reads Fraction() gets the new owner.
    _fraction = fraction;
    OnFractionChange.Invoke(fraction);
    OnCaptured.Invoke(from, fraction);
    // Ends sends begun by the former owner, which would otherwise go on launching units under the
    // new fraction, and the production loop that holds the old period.
    StopAllRoutines();
    StartRoutine(Production());
    if (fraction == c_playerFraction) VibrationsManager::CallVibration(HapticTypes::Success);
}

void Node::Trigger(const char* name) {
    if (_nodeAnimator) _nodeAnimator->SetTrigger(name);
}
