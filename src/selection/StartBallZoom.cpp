/*
 * Shrinks the ball's local scale linearly over the given time.
 */
#include "selection/StartBallZoom.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void StartBallZoom::FullZoomIn(float time) {
    StartRoutine(ZoomIn(time));
}

Routine StartBallZoom::ZoomIn(float zoomTime) {
    Transform& transform = GetTransform();
    const Vector3 start = transform.LocalScale();
    // Relative to the scale at the start, so each run halves again: 1 becomes 0.5, then 0.25.
    const Vector3 target = start * 0.5f;
    for (float elapsed = 0; elapsed < zoomTime; elapsed += GetTime().deltaTime) {
        transform.SetLocalScale(start +
                                (target - start) * std::clamp(elapsed / zoomTime, 0.f, 1.f));
        co_await Wait::Frame();
    }
    transform.SetLocalScale(target);
}
