/*
 * Extends one polyline with the pointer's world point on each frame the button is held. The last
 * point outlives a release, so the next press goes on with the same line.
 */
#include "battle/LineRendererTest.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

void LineRendererTest::Update() {
    const Input& input = GetInput();
    const Camera* camera = _camera.Get(GetEngine());
    if (!_line || !camera || !input.GetMouseButton(0)) return;
    // The camera's near plane: the pointer's world point right in front of the camera.
    const Vector3 point = camera->ScreenToWorldPoint(input.MousePosition());
    // A finger resting within the threshold adds nothing; the very first point has no predecessor
    // and passes.
    if (_lastPoint && Vector3::Distance(*_lastPoint, point) <= threshold) return;
    _lastPoint = point;
    _line->startWidth = startWidth;
    _line->endWidth = endWidth;
    _line->SetPositionCount(_line->PositionCount() + 1);
    _line->SetPosition(_line->PositionCount() - 1, point);
}
