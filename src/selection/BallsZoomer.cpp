/*
 * Forwards the first zoom request to every registered ball still alive; balls added afterwards are
 * left out.
 */
#include "selection/BallsZoomer.h"

#include "selection/StartBallZoom.h"

void BallsZoomer::Add(StartBallZoom& ball) {
    _balls.push_back(&ball);
}

void BallsZoomer::FullZoom(float time) {
    if (_foolZoomed) return;
    for (const Ref<StartBallZoom>& ball : _balls)
        if (ball) ball->FullZoomIn(time);
    _foolZoomed = true;
}
