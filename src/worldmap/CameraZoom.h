// Zoom of the world map: the mouse wheel and a two-finger pinch change the camera's size at once,
// within the zoom limits; the zoom buttons step it through a scripted camera move, within the
// narrower limits of a readable map (out to where provinces and markers still read, in to before
// the map turns to blur). The buttons' step multiplier is global: the battle halves it and nothing
// sets it back.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Camera;
class ScaleRegionBallsSystem;
struct Touch;

class CameraZoom final : public Component {
public:
    static inline float ZoomMul = 1;

    // Set in the scene.
    float zoomModifierSpeed = 0.1f;
    float minSize = 1;
    float maxSize = 20;
    float buttonMinSize = 1;  // the buttons' nearest and farthest sizes, within the limits
    float buttonMaxSize = 20;
    float buttonStep = 0.75f;  // share of the size one button press moves, before the speeds
    float buttonSpeed = 3;     // of the button's camera move
    Ref<ScaleRegionBallsSystem> _scaleRegionBallSystem;
    Ref<Camera> mainCamera;  // the main camera when not set

    // One zoom-button step: positive zooms in, negative out. A button never takes the camera past
    // its limit, nor back from beyond it (a wheel may have zoomed farther).
    void MakeZoom(float zoom);

private:
    void Awake() override;
    void Update() override;
    // How much a pinch changes the size this frame: out when the fingers close, in when they
    // spread.
    float Pinch(const Touch& first, const Touch& second);

    float touchesPrevPosDifference = 0;
    float touchesCurPosDifference = 0;
    float zoomModifier = 0;
    Vector2 firstTouchPrevPos;
    Vector2 secondTouchPrevPos;
};
