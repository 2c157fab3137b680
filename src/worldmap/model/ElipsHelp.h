// Point-in-ellipse tests on the map plane (z is ignored): the shape the battle area is cut with.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace Tamber::ProceduralLevels {

class ElipsHelp {
public:
    // Inside or on the ellipse that fills the rectangle.
    static bool CheckPoint(Vector3 point, const Rect& rect);
    // Inside or on the circle of diameter `sizeElips` centred at (xElips, yElips).
    static bool CheckPointElips(float xElips, float yElips, float xPoint, float yPoint,
                                float sizeElips);
};

}  // namespace Tamber::ProceduralLevels
