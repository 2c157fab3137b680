// The map camera's scripted moves: the position and the orthographic size eased along one curve
// towards a target, with an optional callback at the end; and the framing of a battle area. Map
// input waits while a move runs (IsCameraZoom), and a drag of the map cuts a move short.
#pragma once

#include <cstdint>
#include <functional>

#include "battle/IBattleCamera.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class BannerSpace;
class Camera;
class Engine;
class Region;

class CameraToRegion final : public Component, public IBattleCamera {
public:
    // The map is drawn at z = 0 and seen from this far in front of it.
    static constexpr float c_cameraDepth = 10;

    static inline Ref<CameraToRegion> Instance;
    // When false a move changes only the position. False when the game starts; every move sets
    // it when it ends, and the banner space writes it while it frames a battle area.
    static inline bool IsAllowFOV = false;
    // A move runs; map taps, pinch zoom and the wheel wait meanwhile.
    static inline bool IsCameraZoom = false;

    // Set in the scene.
    AnimationCurve animationCurve = AnimationCurve::Linear01();
    Ref<BannerSpace> CameraBanner;
    float FramingSpeed = 0.35f;  // of the move that frames a battle area

    // The size chosen by the last Init.
    float size = 1;

    // Moves the camera to `pos` with orthographic size `fov`. Ignored while a move runs unless
    // `rewrite`: a rewriting move takes the camera over, and the move it replaces goes on out of
    // sight until its own end, where its action still runs. `speedOrtime` is the progress per
    // second, or with `timeUse` the duration in seconds. `action` runs when the move ends, not
    // when it is stopped.
    void Zoom(Vector3 pos, float fov, float speedOrtime, std::function<void()> action, bool rewrite,
              bool timeUse);
    // Waits for a running move to end, then moves as Zoom does, and runs `action` once the move
    // is over however it ended: arrived, cut short by a drag of the map or stopped. For the
    // changes the player has asked for and must not lose (a capture, an event's effect).
    void ZoomThen(Vector3 pos, float fov, float speedOrtime, std::function<void()> action,
                  bool timeUse);
    // Stops the last started move without its action and lets the map take input again.
    static void BlockMove();
    // Frames a battle area: the whole area on screen, reached by a slow move.
    void Init(Region& region) override;
    // The camera's current orthographic size.
    float CamSize() const;

    // Where the camera stands to look straight at a map point.
    static Vector3 Over(Vector3 point) { return {point.x, point.y, -c_cameraDepth}; }
    // Puts the main camera over a map point at once (taps on map parts and markers).
    static void PutMainCameraOver(Engine& engine, Vector3 point);

private:
    void Awake() override;
    void OnDisable() override;
    Routine MoveThen(Vector3 pos, float fov, float speedOrtime, std::function<void()> action,
                     bool timeUse);
    Routine Move(Vector3 target, float fov, float speed, std::function<void()> action,
                 uint64_t ticket);
    // Progress per second of a move that should last `duration` seconds over `distance`.
    float SpeedForDuration(float distance, float duration) const;
    void Place(Vector3 startPos, Vector3 target, float startSize, float fov, float tPos,
               float tFov);

    Ref<Region> _region;
    Ref<Camera> _cam;
    // The last started move; the live controller's is the one BlockMove stops.
    RoutineHandle MoveProcess;
    // Counts the moves started: the move holding the latest ticket drives the camera.
    uint64_t _moveTickets = 0;
};
