/*
 * Turns a few layout presets into anchor, pivot, position and size values, which ApplyTo copies
 * onto a RectTransform.
 */
#include "platform/ui/UiAnchors.h"

#include "platform/ui/RectTransform.h"

UiAnchors UiAnchors::Stretch(float inset) {
    // The size is added to the anchored span, so an inset of 20 gives -40 on each axis, 20 off
    // each side.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}};
}

UiAnchors UiAnchors::At(Vector2 anchor, Vector2 size, Vector2 offset) {
    return {anchor, anchor, {0.5f, 0.5f}, offset, size};
}

UiAnchors UiAnchors::Top(float thickness, float offset) {
    // The pivot lies on the edge and a positive offset moves inward: Top(50, 10) is a band 50 tall
    // with a gap of 10 above it.
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, thickness}};
}

UiAnchors UiAnchors::Bottom(float thickness, float offset) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, offset}, {0, thickness}};
}

UiAnchors UiAnchors::Left(float thickness, float offset) {
    return {{0, 0}, {0, 1}, {0, 0.5f}, {offset, 0}, {thickness, 0}};
}

UiAnchors UiAnchors::Right(float thickness, float offset) {
    return {{1, 0}, {1, 1}, {1, 0.5f}, {-offset, 0}, {thickness, 0}};
}

void UiAnchors::ApplyTo(RectTransform& rect) const {
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}
