#include "worldmap/model/ElipsHelp.h"

namespace Tamber::ProceduralLevels {

namespace {
// A degenerate (zero-size) ellipse contains nothing: the divisions give infinity or NaN, and
// neither passes the test.
bool Inside(Vector2 offset, Vector2 size) {
    const float halfWidth = size.x / 2, halfHeight = size.y / 2;
    return offset.x * offset.x / (halfWidth * halfWidth) +
               offset.y * offset.y / (halfHeight * halfHeight) <=
           1;
}
}  // namespace

bool ElipsHelp::CheckPoint(Vector3 point, const Rect& rect) {
    return Inside(point.XY() - rect.Center(), rect.Size());
}

bool ElipsHelp::CheckPointElips(float xElips, float yElips, float xPoint, float yPoint,
                                float sizeElips) {
    return Inside(Vector2{xPoint - xElips, yPoint - yElips}, Vector2{sizeElips, sizeElips});
}

}  // namespace Tamber::ProceduralLevels
