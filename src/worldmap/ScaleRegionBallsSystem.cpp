/*
 * Turns the camera size into scales and visibility for three lists of map objects. The king balls
 * are collected when the regions start, while other objects join through the Add methods, each of
 * which reapplies the current size at once. After that the work repeats in FixedUpdate only while
 * the camera is zooming. A battle start hides the scaler and the hideable objects.
 */
#include "worldmap/ScaleRegionBallsSystem.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/WorldState.h"

void ScaleRegionBallsSystem::Awake() {
    const Ref<ScaleRegionBallsSystem> self = this;
    RegionFractionsSystem::OnRegionsStart.AddListener([self] {
        if (self) self->SetBalls();
    });
    // The battle listener is added from inside this one, so GameManager::Instance is looked up
    // when the regions start rather than on waking.
    RegionFractionsSystem::OnRegionsStart.AddListener([self] {
        using Tamber::Balance::GameManager;
        if (!self || !GameManager::Instance) return;
        GameManager::Instance->OnBattleStartEvent.AddListener([self] {
            if (self) self->TurnOff();
        });
    });
}

void ScaleRegionBallsSystem::FixedUpdate() {
    if (CameraToRegion::IsCameraZoom) UpdateData();
}

void ScaleRegionBallsSystem::SetBalls() {
    // This also drops balls added through AddBall, so those must be added after this call.
    _balls.clear();
    if (WorldState::Current)
        for (const Fraction& fraction : WorldState::Current->Fractions)
            _balls.push_back(fraction.MainBall ? &fraction.MainBall->GetObject() : nullptr);
    UpdateData();
}

void ScaleRegionBallsSystem::UpdateData() {
    const float size = CameraSize();
    // A size of 2 gives 0.054; the cap takes over at a size of about 3.1.
    const float ballScale = std::clamp(size * c_ballScalePerSize, 0.f, c_maxScale);
    for (const Ref<SceneObject>& ball : _balls)
        if (ball) SetUniformScale(*ball, ballScale);
    // A size equal to _hight counts as far, so the province object and the hideable balls are
    // never switched on together here.
    const bool near = size < _hight;
    if (_stateProvObj) _stateProvObj->SetActive(near);
    const float scalableScale = std::clamp(size, 0.f, c_maxScalableScale);
    for (const Ref<SceneObject>& object : _scaleObjects)
        if (object) SetUniformScale(*object, scalableScale);
    for (const Ref<SceneObject>& object : _hideableBalls)
        if (object) object->SetActive(!near);
}

void ScaleRegionBallsSystem::AddBall(SceneObject& ball) {
    _balls.push_back(ball);
    UpdateData();
}

void ScaleRegionBallsSystem::AddScalable(SceneObject& object) {
    _scaleObjects.push_back(object);
    UpdateData();
}

void ScaleRegionBallsSystem::AddHideable(SceneObject& object) {
    _hideableBalls.push_back(object);
    UpdateData();
}

void ScaleRegionBallsSystem::TurnOff() {
    GetObject().SetActive(false);
    for (const Ref<SceneObject>& object : _hideableBalls)
        if (object) object->SetActive(false);
}

float ScaleRegionBallsSystem::CameraSize() const {
    const Camera* camera = _camReg ? _camReg->GetComponent<Camera>() : nullptr;
    // Without a camera the size reads as 0, which scales the balls to 0.
    return camera ? camera->orthographicSize : 0;
}

void ScaleRegionBallsSystem::SetUniformScale(SceneObject& object, float scale) {
    object.GetTransform().SetLocalScale({scale, scale, scale});
}
