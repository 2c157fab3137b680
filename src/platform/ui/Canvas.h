// The root of a screen-space UI: a canvas of 1080x1920 reference pixels laid over the whole
// screen. The scale keeps the whole reference area on screen: scale = min(screen width / 1080,
// screen height / 1920); the canvas then spans screen size / scale reference pixels, so on a
// longer or wider screen it grows in that direction and edge-anchored widgets follow the edges.
// Canvas and screen coordinates both have their origin at the bottom left, y up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"
#include "platform/input/IPointerRaycaster.h"
#include "platform/render/Rect.h"

// Each enabled canvas is one of the pointer-event system's UI raycasters.
class Canvas final : public Component, public IPointerRaycaster {
public:
    static constexpr Vector2 c_referenceSize{1080, 1920};

    int sortingOrder = 0;  // canvases draw in increasing order, then in creation order

    static float ScaleFactor(const Screen& screen);
    // The canvas area in reference pixels for this screen.
    static Vector2 SizeFor(const Screen& screen);

    float ScaleFactor() const;
    Rect CanvasRect() const;  // (0, 0, SizeFor(screen))
    Rect ToScreen(const Rect& canvasRect) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;

    // The nearest canvas on the object or its parents, or null.
    static Canvas* Of(const SceneObject& object);

    void Raycast(Vector2 screen, std::vector<PointerHit>& out) override;
    int SortOrder() const override { return sortingOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;
};
