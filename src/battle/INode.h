// A base of the battle: it holds units, takes arriving ones and sends its own to other bases.
// The battle's Node implements it, and so does the king's ball of the world map, which takes and
// sends nothing.
#pragma once

#include "battle/IFracyionObject.h"
#include "battle/IPaintable.h"
#include "battle/IPaintableNode.h"
#include "battle/IPainter.h"
#include "platform/core/Math.h"

class SceneObject;
class SpriteRenderer;
class Animator;
class IUnit;

class INode : public IFracyionObject, public IPaintable, public IPaintableNode {
public:
    virtual SceneObject& GetSceneObject() const = 0;
    // The province sprite under the node.
    virtual SpriteRenderer* Region() const = 0;
    virtual void SetRegion(SpriteRenderer* region) = 0;
    virtual Animator* NodeAnimator() const = 0;
    virtual void SetNodeAnimator(Animator* animator) = 0;
    virtual int UnitCount() const = 0;
    virtual Vector2 WorldPosition() const = 0;
    virtual PainterPtr Painter() const = 0;
    // Stores the painter and has it paint this node at once.
    virtual void SetPainter(PainterPtr painter) = 0;
    virtual int MaxUnit() const = 0;
    virtual void SetMaxUnit(int maxUnit) = 0;
    virtual void TakeUnit(IUnit& unit) = 0;
    virtual void SendUnitsTo(INode& node) = 0;
    virtual void FractionChange(int fraction) = 0;
};
