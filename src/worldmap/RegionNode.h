// A ball standing on the world map: a country's king or a decorative ball. It is a node to the
// skin painters, so it wears its fraction's flag, hat and face, but it never fights: it holds no
// units and takes or sends none.
#pragma once

#include "battle/INode.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/model/MapBall.h"

class RegionNode final : public MapBall, public INode {
public:
    // The idle animation parameter and its resting value between poses.
    static constexpr const char* c_idleParameter = "Idle";
    static constexpr int c_idleRest = 10;

    // Set by the ball template: the four layers of the ball and its animation controller.
    Ref<SpriteRenderer> _hatRenderer;
    Ref<SpriteRenderer> _eyeRenderer;
    Ref<SpriteRenderer> _mouthRenderer;
    Ref<SpriteRenderer> _bodyRenderer;
    Ref<Animator> _nodeAnimator;

    // Starts the idle routine: a random pose every 5 to 15 seconds.
    void PlayRandomAnimations() override;

    // IFracyionObject: set for decorative balls.
    int Fraction() const override { return _fraction; }
    void SetFraction(int fraction) override { _fraction = fraction; }
    // IPaintable, IPaintableNode.
    SpriteRenderer* SkinSprite() const override { return _bodyRenderer.Get(); }
    SpritePtr Hat() const override { return _hat; }
    void SetHat(SpritePtr hat) override;
    SpritePtr Eye() const override { return _eye; }
    void SetEye(SpritePtr eye) override;
    SpritePtr Mouth() const override { return _mouth; }
    void SetMouth(SpritePtr mouth) override;
    // INode. A map ball has no territory renderer of its own unless one is given.
    SceneObject& GetSceneObject() const override { return GetObject(); }
    SpriteRenderer* Region() const override { return _region.Get(); }
    void SetRegion(SpriteRenderer* region) override { _region = region; }
    Animator* NodeAnimator() const override { return _nodeAnimator.Get(); }
    void SetNodeAnimator(Animator* animator) override { _nodeAnimator = animator; }
    int UnitCount() const override { return 0; }
    Vector2 WorldPosition() const override;
    PainterPtr Painter() const override { return painter; }
    // Stores the painter and has it paint this ball at once.
    void SetPainter(PainterPtr newPainter) override;
    int MaxUnit() const override { return _maxUnit; }
    void SetMaxUnit(int maxUnit) override { _maxUnit = maxUnit; }
    void TakeUnit(IUnit&) override {}
    void SendUnitsTo(INode&) override {}
    void FractionChange(int) override {}

    void Start() override { PlayRandomAnimations(); }

private:
    Routine IdleAnimation();

    PainterPtr painter;
    Ref<SpriteRenderer> _region;
    SpritePtr _hat, _eye, _mouth;
    RoutineHandle _idle;
    int _maxUnit = 0;
    int _fraction = -1;
};
