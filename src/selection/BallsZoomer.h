// Shrinks every ball of the selection map once, at the first selection.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class StartBallZoom;

class BallsZoomer final : public Component {
public:
    void Add(StartBallZoom& ball);
    // Nothing after the first call.
    void FullZoom(float time);

    bool IsFullZoomed() const { return _foolZoomed; }

private:
    std::vector<Ref<StartBallZoom>> _balls;
    bool _foolZoomed = false;
};
