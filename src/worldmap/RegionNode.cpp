#include "worldmap/RegionNode.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace {
constexpr float c_idleWaitMin = 5, c_idleWaitMax = 15;
constexpr int c_idlePoses = 3;
constexpr double c_idlePoseTime = 1;
}  // namespace

void RegionNode::PlayRandomAnimations() {
    // The campaign start and the ball's own start may both ask; one idle loop is enough.
    StopRoutine(_idle);
    _idle = StartRoutine(IdleAnimation());
}

Vector2 RegionNode::WorldPosition() const {
    return GetTransform().Position().XY();
}

void RegionNode::SetHat(SpritePtr hat) {
    _hat = hat;
    if (_hatRenderer) _hatRenderer->sprite = std::move(hat);
}

void RegionNode::SetEye(SpritePtr eye) {
    _eye = eye;
    if (_eyeRenderer) _eyeRenderer->sprite = std::move(eye);
}

void RegionNode::SetMouth(SpritePtr mouth) {
    _mouth = mouth;
    if (_mouthRenderer) _mouthRenderer->sprite = std::move(mouth);
}

void RegionNode::SetPainter(PainterPtr newPainter) {
    painter = std::move(newPainter);
    if (painter) painter->PaintNode(*this);
}

// Only seen: the map's balls idle on through the battles, so their draws must not move the
// battle's own random choices (a recorded battle would not replay the same).
Routine RegionNode::IdleAnimation() {
    for (;;) {
        Random& random = GetEngine().GetPresentationRandom();
        co_await Wait::Seconds(random.Range(c_idleWaitMin, c_idleWaitMax));
        if (_nodeAnimator) _nodeAnimator->SetInteger(c_idleParameter, random.Range(0, c_idlePoses));
        co_await Wait::Seconds(c_idlePoseTime);
        if (_nodeAnimator) _nodeAnimator->SetInteger(c_idleParameter, c_idleRest);
    }
}
