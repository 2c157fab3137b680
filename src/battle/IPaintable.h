// Something a painter dresses: the sprite renderer that takes the fraction's flag or body.
#pragma once

class SpriteRenderer;

class IPaintable {
public:
    virtual ~IPaintable() = default;
    virtual SpriteRenderer* SkinSprite() const = 0;
};
