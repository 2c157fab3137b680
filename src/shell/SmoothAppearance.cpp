/*
 * Runs the fade as a routine that takes over the graphic's colour and pointer handling until the
 * opacity reaches 1.
 */
#include "shell/SmoothAppearance.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

Routine SmoothAppearance::Process() {
    if (!_graphic) co_return;
    _graphic->raycastTarget = false;
    // Only the red, green and blue come back; the fade ends at opacity 1 whatever alpha the
    // graphic had.
    const Color shown = _graphic->color;
    _graphic->color = Color::Clear();
    co_await Wait::Seconds(_timer);
    float t = 0;
    while (t < 1) {
        t += GetTime().deltaTime;
        // The last step can overshoot: 0.98 plus a frame of 0.05 s gives 1.03, which is drawn as
        // 1.
        _graphic->color = Color(shown.r, shown.g, shown.b, std::min(t, 1.f));
        co_await Wait::Frame();
        if (!_graphic) co_return;
    }
    _graphic->raycastTarget = true;
}
