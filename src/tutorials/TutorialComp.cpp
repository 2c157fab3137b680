/*
 * Carries a step tutorial from waking to being passed, and supplies the tools its steps use. Awake
 * hides a tutorial that is not due, registers the key of one that is, and lets the map's ready
 * event call Activate. Steps then set a point with AimAt, which the bobbing routine shifts, the
 * camera moves to and ArrowToPoint follows on the canvas. The registered keys are static and
 * shared by all tutorials, so each holder must give its key back.
 */
#include "tutorials/TutorialComp.h"

#include <algorithm>

#include "analytics/AnalyticEventDispatcher.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/model/LazyEvent.h"
#include "worldmap/model/Level.h"
#include "worldmap/procedural/ProvinceNeibors.h"

// A tutorial of another level (or passed) takes no part in the key check, so tutorials of
// different levels may share a key whatever order they are made in.
void TutorialComp::Awake() {
    if (Levels() != ShowOnLevel || TutorialAlreadyPassed(_uniqueTutorialKey)) {
        GetObject().SetActive(false);
        return;
    }
    _keyIsValid = CheckKey(_uniqueTutorialKey);
    // A tutorial with a duplicate key stays in the scene but never subscribes to the map event, so
    // it is not activated from here.
    if (!_keyIsValid) return;
    _keyHeld = true;
    if (!_onMapStart) return;
    const Ref<TutorialComp> self = this;
    _onMapStart->AddListener([self] {
        if (self) self->Activate();
    });
}

// A tutorial that is hidden or gone leaves its key to the tutorials of other levels.
void TutorialComp::OnDisable() {
    ReleaseKey();
}

void TutorialComp::ReleaseKey() {
    // Only the holder may erase the key: without this test, a duplicate being destroyed would free
    // the key of the tutorial that registered it.
    if (!_keyHeld) return;
    _keyHeld = false;
    _allKeysChecker.erase(_uniqueTutorialKey);
}

bool TutorialComp::CheckKey(const std::string& key) {
    if (_allKeysChecker.insert(key).second) return true;
    Log::Error(GetObject().Name() + " has a tutorial key " + key +
               " that has already been registered. Which means that this key is not unique for "
               "the project, which is a necessary requirement for the tutorial to work.");
    return false;
}

bool TutorialComp::TutorialAlreadyPassed(const std::string& key) const {
    return GetEngine().Saves().LoadBool(PassedKey(key), false);
}

void TutorialComp::MarkTutorialAsPassed() {
    if (_keyIsValid) GetEngine().Saves().SaveBool(PassedKey(_uniqueTutorialKey), true);
}

int TutorialComp::Levels() {
    return Level::Current();
}

std::string TutorialComp::PassedKey(const std::string& key) {
    // The suffix is part of what is stored, so changing it would bring passed tutorials back.
    return key + "-t-passsed";
}

bool TutorialComp::PanelShown() const {
    return _panel && _panel->ActiveInHierarchy();
}

void TutorialComp::ArrowToPoint() {
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera || !_arrow) return;
    const Vector3 v = camera->WorldToViewportPoint(_point);
    // Offsets are measured from the screen centre: v.x = 0.9 gives 0.4, which is 432 of 1080
    // pixels, or 324 if MaxOffsetX is 0.3.
    const float x = std::clamp(v.x - 0.5f, -MaxOffsetX, MaxOffsetX);
    const float y = std::clamp(v.y - 0.5f, -MaxOffsetY, MaxOffsetY);
    _pointOnCamera = {x * c_canvasSize.x, y * c_canvasSize.y, 0};
    const Vector2 at = _arrow->anchoredPosition;
    const Vector2 to{_pointOnCamera.x, _pointOnCamera.y};
    // Covers a share of the remaining way each frame, 0.128 at 16 ms; the cap at 1 keeps a frame
    // longer than 0.125 s from overshooting.
    _arrow->anchoredPosition =
        at + (to - at) * std::min(1.f, GetTime().deltaTime * c_arrowFollowRate);
}

Routine TutorialComp::ChangePosInSec(Vector3 delta, float sec) {
    for (;;) {
        // Reads the raw point on every pass, so a new target is picked up without restarting the
        // routine.
        _point = _pointRaw;
        co_await Wait::Seconds(sec);
        _point = _pointRaw + delta;
        co_await Wait::Seconds(sec);
    }
}

void TutorialComp::StartBobbing() {
    // A second routine would write the same point out of step with the first.
    if (!IsRoutineRunning(_bobbing))
        _bobbing = StartRoutine(ChangePosInSec(c_bobOffset, c_bobSeconds));
}

void TutorialComp::AimAt(Vector3 target) {
    _pointRaw = target - Vector3{0, c_pointDrop, 0};
    _point = _pointRaw;
}

void TutorialComp::AimAtFirstMarker() {
    if (!_neiborSystem) return;
    for (const Ref<SceneObject>& marker : _neiborSystem->Markers)
        if (marker) {
            AimAt(marker->GetTransform().Position());
            return;
        }
}

void TutorialComp::CameraToPoint(std::function<void()> arrived) {
    CameraToRegion::BlockMove();
    // With no camera instance no move starts and `arrived` does not run.
    if (CameraToRegion* camera = CameraToRegion::Instance.Get())
        camera->Zoom(CameraToRegion::Over(_pointRaw), c_cameraSize, c_cameraSpeed,
                     std::move(arrived), false, false);
}

void TutorialComp::ShowArrow(bool show) {
    if (_arrow) {
        _arrow->GetObject().SetActive(show);
        // Puts the arrow at the last computed place at once, rather than letting it glide in from
        // where it was hidden.
        if (show) _arrow->anchoredPosition = {_pointOnCamera.x, _pointOnCamera.y};
    }
    if (_uiArrowHelp) _uiArrowHelp->SetActive(!show);
}

void TutorialComp::Say(const std::string& text) {
    if (_text) _text->SetText(text);
}

void TutorialComp::ReportStage(const char* eventName, int stage) {
    AnalyticEventDispatcher::ReportEvent(eventName, {{"tutorial_stage", stage}});
}
