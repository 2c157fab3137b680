#include "worldmap/CameraToRegion.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "worldmap/BannerSpace.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/RegionHelper.h"

namespace {
// How much taller than the area the view is, so the nodes at its edges stay on screen.
constexpr float c_heightMargin = 1.33f;
// A move gives up after this much progress, whatever its curve and size did.
constexpr float c_longestMove = 8;
// The duration mode's progress per second for each unit of distance per second.
constexpr float c_durationSpeedFactor = 8;
}  // namespace

void CameraToRegion::Awake() {
    Instance = this;
    // A move of the previous scene died with it: the map must not stay locked.
    IsCameraZoom = false;
    _cam = Camera::Main(GetEngine());
}

void CameraToRegion::OnDisable() {
    // Deactivation and destruction stop the running move, which then never clears the lock.
    if (Instance == this) IsCameraZoom = false;
}

float CameraToRegion::CamSize() const {
    return _cam ? _cam->orthographicSize : 0;
}

void CameraToRegion::Zoom(Vector3 pos, float fov, float speedOrtime, std::function<void()> action,
                          bool rewrite, bool timeUse) {
    if (!rewrite && IsCameraZoom) return;
    const float speed =
        timeUse ? SpeedForDuration(Vector3::Distance(GetTransform().Position(), pos), speedOrtime)
                : speedOrtime;
    MoveProcess = StartRoutine(Move(pos, fov, speed, std::move(action), ++_moveTickets));
}

void CameraToRegion::ZoomThen(Vector3 pos, float fov, float speedOrtime,
                              std::function<void()> action, bool timeUse) {
    StartRoutine(MoveThen(pos, fov, speedOrtime, std::move(action), timeUse));
}

Routine CameraToRegion::MoveThen(Vector3 pos, float fov, float speedOrtime,
                                 std::function<void()> action, bool timeUse) {
    const auto idle = [] { return !IsCameraZoom; };
    co_await Wait::Until(idle);
    Zoom(pos, fov, speedOrtime, {}, false, timeUse);
    co_await Wait::Until(idle);
    if (action) action();
}

// The move lasts about 1 / speed seconds, so the distance rule alone would never end a move that
// starts where it should end; it is also held to the duration asked for.
float CameraToRegion::SpeedForDuration(float distance, float duration) const {
    const float seconds = std::max(duration, GetTime().fixedDeltaTime);
    return std::max(distance / seconds * c_durationSpeedFactor, 1 / seconds);
}

void CameraToRegion::BlockMove() {
    if (Instance) Instance->StopRoutine(Instance->MoveProcess);
    IsCameraZoom = false;
}

void CameraToRegion::Init(Region& region) {
    _region = &region;
    const Vector3 area = RegionHelper::GetRegionSize(region);
    size = std::max(area.x, GetEngine().GetScreen().Aspect() * area.y * c_heightMargin);
    const Vector3 target = region.Position - Vector3{0, 0, c_cameraDepth};
    if (CameraBanner) CameraBanner->Adjust(region, target, size);
    StopAllRoutines();
    IsCameraZoom = false;
    Zoom(target, size, FramingSpeed, {}, false, false);
}

void CameraToRegion::PutMainCameraOver(Engine& engine, Vector3 point) {
    if (Camera* camera = Camera::Main(engine)) camera->GetTransform().SetPosition(Over(point));
}

// Both progresses grow together at every physics step, so the size arrives with the position;
// without IsAllowFOV the move ends once the position has arrived. Each move keeps its own
// progress, so a move that was taken over neither speeds up nor drags back the one that took
// over.
Routine CameraToRegion::Move(Vector3 target, float fov, float speed, std::function<void()> action,
                             uint64_t ticket) {
    IsCameraZoom = true;
    float tPos = 0, tFov = 0, timer = 0;
    const Vector3 startPos = GetTransform().Position();
    const float startSize = CamSize();
    for (;;) {
        const float step = GetTime().fixedDeltaTime * speed;
        timer += step;
        if (timer > c_longestMove) break;
        if (tPos <= 1)
            tPos += step;
        else if (tFov > 1 || !IsAllowFOV)
            break;
        if (tFov <= 1 && IsAllowFOV) tFov += step;
        if (ticket == _moveTickets) Place(startPos, target, startSize, fov, tPos, tFov);
        co_await Wait::FixedStep();
    }
    IsAllowFOV = true;
    if (ticket == _moveTickets) IsCameraZoom = false;
    if (action) action();
}

void CameraToRegion::Place(Vector3 startPos, Vector3 target, float startSize, float fov, float tPos,
                           float tFov) {
    GetTransform().SetPosition(startPos +
                               (target - startPos) * Mathf::Clamp01(animationCurve.Evaluate(tPos)));
    if (_cam)
        _cam->orthographicSize =
            startSize + (fov - startSize) * Mathf::Clamp01(animationCurve.Evaluate(tFov));
}
