// A base of the battle, one per province of the battle area: holds units, produces them up to
// its cap, sends them to other nodes and is captured by the hostile unit that removes its last.
#pragma once

#include "battle/INode.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

class Node final : public Component, public INode {
public:
    static constexpr int c_capturedMaxUnit = 50;
    // The ball's scale at its largest, which it reaches at 25 units.
    static constexpr float c_bodyScaleMax = 0.03f;

    static constexpr int c_playerFraction = 0;

    Event<int> OnUnitCountChange;
    Event<int> OnFractionChange;
    // For the node's voice: a send starts, a hostile unit arrives, the node changes hands (from,
    // to).
    Event<> OnAttack;
    Event<> OnHit;
    Event<int, int> OnCaptured;

    // Set by the node template.
    Ref<SceneObject> AddStatus;    // shown while producing
    Ref<SceneObject> PauseStatus;  // shown at the cap
    Ref<SpriteRenderer> _skinSprite;
    Ref<SpriteRenderer> _hatRenderer;
    Ref<SpriteRenderer> _eyeRenderer;
    Ref<SpriteRenderer> _mouthRenderer;
    Ref<SceneObject> _transf;    // its position is the node's WorldPosition
    Ref<SceneObject> _mainBall;  // the body, scaled by the unit count

    // IFracyionObject. Writing the fraction directly fires nothing; captures go through
    // FractionChange.
    int Fraction() const override { return _fraction; }
    void SetFraction(int fraction) override { _fraction = fraction; }
    // IPaintable, IPaintableNode.
    SpriteRenderer* SkinSprite() const override { return _skinSprite.Get(); }
    SpritePtr Hat() const override { return _hat; }
    void SetHat(SpritePtr hat) override;
    SpritePtr Eye() const override { return _eye; }
    void SetEye(SpritePtr eye) override;
    SpritePtr Mouth() const override { return _mouth; }
    void SetMouth(SpritePtr mouth) override;
    // INode.
    SceneObject& GetSceneObject() const override { return GetObject(); }
    SpriteRenderer* Region() const override { return _region.Get(); }
    void SetRegion(SpriteRenderer* region) override { _region = region; }
    Animator* NodeAnimator() const override { return _nodeAnimator.Get(); }
    void SetNodeAnimator(Animator* animator) override { _nodeAnimator = animator; }
    int UnitCount() const override { return _unitCount; }
    Vector2 WorldPosition() const override;
    PainterPtr Painter() const override { return _painter; }
    void SetPainter(PainterPtr painter) override;
    int MaxUnit() const override { return _maxUnit; }
    void SetMaxUnit(int maxUnit) override { _maxUnit = maxUnit; }
    void TakeUnit(IUnit& unit) override;
    void SendUnitsTo(INode& node) override;
    void FractionChange(int fraction) override;

    // Every change of the count goes through here: clamps, scales the body, shows the
    // producing or paused marker and fires OnUnitCountChange.
    void SetUnitCount(int count);

    void Start() override;

private:
    Routine Production();             // one unit per period after a 2 s delay, up to MaxUnit
    Routine IdleAnimation();          // a random idle pose now and then
    Routine Send(Ref<INode> target);  // launches the units 0.07 s apart, keeping one at home
    float ProductionRate() const;
    void Trigger(const char* name);
    void LaunchUnit(INode& target);

    Ref<SpriteRenderer> _region;
    Ref<Animator> _nodeAnimator;
    PainterPtr _painter;
    SpritePtr _hat, _eye, _mouth;
    int _maxUnit = c_capturedMaxUnit;
    int _unitCount = 0;
    int _fraction = -1;
};
