/*
 * Cycles a panel through fixed positions, one step per Move().
 */
#include "skins/SkinMenuMover.h"

#include "platform/ui/RectTransform.h"

void SkinMenuMover::OnEnable() {
    Place();
}

void SkinMenuMover::Move() {
    ++_iter;
    Place();
}

void SkinMenuMover::Place() {
    if (!_panel || _points.empty()) return;
    // With three points, _iter 3 gives index 0 again.
    const Vector3& point = _points[size_t(_iter) % _points.size()];
    _panel->anchoredPosition = {point.x, point.y};
}
