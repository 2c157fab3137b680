/*
 * Works out how far the content must move to bring a row to a fixed offset from the view's centre,
 * then glides there over several frames. A new request starts from wherever the content is and
 * replaces a running glide.
 */
#include "selection/AutoScroller.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

void AutoScroller::ScrollToSpecifiedChild(RectTransform& child) {
    if (!_scrollRect || !_contentPanel) return;
    // The rows may have been shown or hidden this frame.
    if (auto* layout = _contentPanel->GetComponent<LayoutGroup>()) layout->Rebuild();
    const RectTransform* view = _scrollRect->GetComponent<RectTransform>();
    if (!view) return;
    // Centres, not pivots: the layout pins its rows by their top-left corner.
    const float rowY = child.CanvasRect().Center().y - view->CanvasRect().Center().y;
    const RectTransform* parent = _contentPanel->ParentRectTransform();
    const float unitsPerPixel = parent ? 1 / std::max(parent->CumulativeScale().y, 1e-6f) : 1;
    const Vector2 start = _contentPanel->anchoredPosition;
    // With a row 460 pixels below the centre and a parent scale of 2, the shift is (-160 + 460) /
    // 2 = 150 units up.
    const Vector2 target{0, start.y + (c_rowOffset - rowY) * unitsPerPixel};
    // Leftover scroll speed would pull against the glide.
    _scrollRect->StopMovement();
    StopRoutine(_scroll);
    _scroll = StartRoutine(SmoothScroll(target, c_scrollTime));
}

Routine AutoScroller::SmoothScroll(Vector2 target, float time) {
    const Vector2 start = _contentPanel->anchoredPosition;
    for (float elapsed = 0; elapsed < time; elapsed += GetTime().deltaTime) {
        if (!_contentPanel) co_return;
        _contentPanel->anchoredPosition =
            start + (target - start) * std::clamp(elapsed / time, 0.f, 1.f);
        co_await Wait::Frame();
    }
    // The loop ends before it sets the full distance, so the exact target is set here.
    if (_contentPanel) _contentPanel->anchoredPosition = target;
}
