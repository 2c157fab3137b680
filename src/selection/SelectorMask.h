// The dimming veil over the selection map, faded in behind the chosen country.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SpriteRenderer;

class SelectorMask final : public Component {
public:
    // A fade runs only when the veil is this far from its target.
    static constexpr float c_alphaTolerance = 0.05f;

    // Set in the scene.
    Ref<SpriteRenderer> _spriteRenderer;
    float _animationTime = 0.4f;
    float _targetAlpha = 0.8f;

    // Fades the veil in from transparent, unless it is already there.
    void ShowMask();

private:
    Routine Fade();

    RoutineHandle _fade;
};
