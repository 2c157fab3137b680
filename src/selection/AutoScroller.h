// Brings a row of a scroll view into view with a one-second glide: the row ends up 160 reference
// pixels below the middle of the scroll view.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RectTransform;
class ScrollRect;

class AutoScroller final : public Component {
public:
    static constexpr float c_rowOffset = -160;
    static constexpr float c_scrollTime = 1;

    // Set in the scene.
    Ref<ScrollRect> _scrollRect;
    Ref<RectTransform> _contentPanel;

    void ScrollToSpecifiedChild(RectTransform& child);

private:
    Routine SmoothScroll(Vector2 target, float time);

    RoutineHandle _scroll;
};
