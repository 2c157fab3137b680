/*
 * Lays an arrow's line on the map and moves its texture every frame.
 */
#include "zombies/AggressionArrow.h"

#include "platform/core/Engine.h"
#include "platform/render/LineRenderer.h"

void AggressionArrow::SetLine(Vector3 from, Vector3 to) {
    if (!_lineRenderer) return;
    Material& material = _lineRenderer->material;
    // Pointing right, from x 1 to x 3, the vertical scale is -1; pointing left or straight up it
    // is 1.
    material.textureScale = {material.textureScale.x, from.x < to.x ? -1.f : 1.f};
    _lineRenderer->SetPositions({from, (from + to) / 2, to});
}

void AggressionArrow::LateUpdate() {
    _xOffset -= GetEngine().GetTime().deltaTime * _animationSpeed;
    if (_xOffset < c_offsetWrap) _xOffset = 0;
    if (_lineRenderer) _lineRenderer->material.textureOffset = {_xOffset, 0};
}
