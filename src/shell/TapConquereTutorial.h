// The hint that shows a hand tapping the first attack button of the map. A seam holding the
// position the campaign start hands it; the hint itself comes with the tutorials.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class TapConquereTutorial final : public Component {
public:
    // Where the hand points: the position of an attack button, set when the map starts.
    Vector3 _savedPos;
};
