/*
 * Fades the veil's alpha from zero to its target in a single routine, leaving the other colour
 * channels alone.
 */
#include "selection/SelectorMask.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

void SelectorMask::ShowMask() {
    if (!_spriteRenderer) return;
    if (std::abs(_spriteRenderer->color.a - _targetAlpha) <= c_alphaTolerance) return;
    // Ends a running fade so that two routines never write the alpha at once.
    StopRoutine(_fade);
    _fade = StartRoutine(Fade());
}

Routine SelectorMask::Fade() {
    // A zero animation time skips the loop, and with it the division, and goes straight to the
    // target.
    for (float elapsed = 0; elapsed < _animationTime; elapsed += GetTime().deltaTime) {
        if (!_spriteRenderer) co_return;
        _spriteRenderer->color.a = std::clamp(elapsed / _animationTime, 0.f, 1.f) * _targetAlpha;
        co_await Wait::Frame();
    }
    if (_spriteRenderer) _spriteRenderer->color.a = _targetAlpha;
}
