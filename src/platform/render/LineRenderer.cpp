/*
 * Edits the line's point list, which must be sized before single points can be set, and converts
 * it to world space on request.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Transform.h"

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge size.
    _points.resize(size_t(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index >= 0 && index < PositionCount()) _points[size_t(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _points[size_t(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return _points;
    std::vector<Vector3> world;
    world.reserve(_points.size());
    for (Vector3 p : _points) world.push_back(GetTransform().TransformPoint(p));
    return world;
}
