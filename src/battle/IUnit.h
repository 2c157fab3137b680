// A unit of the battle: pooled, sent from a node, flying straight at its target node.
#pragma once

#include "battle/IFracyionObject.h"
#include "battle/IPaintable.h"
#include "platform/core/Math.h"

class SceneObject;
class INode;

class IUnit : public IFracyionObject, public IPaintable {
public:
    virtual bool IsActive() const = 0;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    virtual SceneObject& GetSceneObject() const = 0;
    virtual void MoveTo(INode& node) = 0;
    virtual void OnMoveEnd(INode& node) = 0;
    virtual void Activate() = 0;
    virtual void Disable() = 0;
    virtual void SetHardPosition(Vector3 position) = 0;
};
