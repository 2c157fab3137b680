// Dragging the world map with one finger: the camera follows the finger at every physics step,
// faster when zoomed out, held inside the map's bounds, and a drag cuts a scripted camera move
// short. Acts only while the world map is the current game state.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

class Camera;

class RegionMapMovement final : public Component {
public:
    // The last finger movement, in screen pixels.
    static inline Vector3 dir;

    // Set in the scene.
    Ref<Camera> _camera;  // the main camera when not set
    float _speedIndex = 0.04f;
    Rect _cameraRectMax;  // the drag bounds: width and height, centred on the origin
    bool CanMove = true;

    // The map is being dragged: the finger moved in this physics step or the one before.
    static bool IsMove();
    void SetCanMove(bool canMove) { CanMove = canMove; }

private:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Drag();
    // The camera may always come back towards the map, never go further out.
    void KeepInBounds(Vector3 camera);

    static inline bool _prevFrameMove = false;
    Vector3 _moveDir;
};
