// A ball with a hat and a face; writing a piece also puts it on the matching renderer.
#pragma once

#include "platform/render/Sprite.h"

class IPaintableNode {
public:
    virtual ~IPaintableNode() = default;
    virtual SpritePtr Hat() const = 0;
    virtual void SetHat(SpritePtr hat) = 0;
    virtual SpritePtr Eye() const = 0;
    virtual void SetEye(SpritePtr eye) = 0;
    virtual SpritePtr Mouth() const = 0;
    virtual void SetMouth(SpritePtr mouth) = 0;
};
