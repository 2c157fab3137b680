/*
 * Picks the ball's animation once at start, and does nothing without an animator.
 */
#include "battle/StaticNodeSetAnimation.h"

#include "platform/render/Animator.h"

void StaticNodeSetAnimation::Start() {
    if (!_animator) return;
    if (_isWin)
        _animator->SetTrigger("Win");
    else
        _animator->SetInteger("Idle", 0);
}
