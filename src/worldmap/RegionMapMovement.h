// Dragging the world map with one finger: the camera follows the finger, faster when zoomed out,
// held over the map, and a drag cuts a scripted camera move short. Acts only while the world map
// is the current game state. The finger is read in the 1080x1920 reference frame, so the map
// moves by the same share of the screen in every window, and each frame's movement is applied
// once, at the next physics step, whatever the frame rate.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

class Camera;

class RegionMapMovement final : public Component {
public:
    // The finger movement the last physics step applied, in reference pixels.
    static inline Vector3 dir;

    // Set in the scene.
    Ref<Camera> _camera;  // the main camera when not set
    float _speedIndex = 0.04f;
    Rect _cameraRectMax;  // the drag bounds: the map's extent, which the camera's centre keeps to
    bool CanMove = true;

    // The map is being dragged: the finger moved in this physics step or the one before.
    static bool IsMove();
    void SetCanMove(bool canMove) { CanMove = canMove; }

private:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    bool MayMove() const;
    // Adds this frame's finger movement, once, to what the next physics step applies.
    void CollectFingerMovement();
    void Drag(Vector3 fingerMovement);
    void KeepInBounds(Vector3 camera);

    static inline bool _prevFrameMove = false;
    Vector3 _pendingMove;
    int64_t _countedFrame = -1;
    Vector3 _moveDir;
};
