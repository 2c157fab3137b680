// Keeps the map's balls and markers readable at every zoom: scales them with the camera size,
// shows the province objects only up close and the hideable balls only from afar.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CameraToRegion;
class SceneObject;

class ScaleRegionBallsSystem final : public Component {
public:
    // The largest scale of a ball, and how a ball's scale follows the camera size.
    static constexpr float c_maxScale = 0.0837036669254303f;
    static constexpr float c_ballScalePerSize = 0.027f;
    static constexpr float c_maxScalableScale = 2;

    // The king balls, one slot per fraction id (empty where a fraction has none), then the
    // balls added later.
    std::vector<Ref<SceneObject>> _balls;
    // Scaled with the zoom: the invasion marks.
    std::vector<Ref<SceneObject>> _scaleObjects;
    // Shown only in the far view: the king balls of the countries carrying upgrade buttons.
    std::vector<Ref<SceneObject>> _hideableBalls;
    // Set in the scene: the camera size between the near and the far view, the object shown
    // only in the near view and the camera whose size is read.
    float _hight = 0;
    Ref<SceneObject> _stateProvObj;
    Ref<CameraToRegion> _camReg;

    // One slot per fraction id holding its king ball, then UpdateData.
    void SetBalls();
    // Applies the current camera size to everything the scaler holds.
    void UpdateData();
    void AddBall(SceneObject& ball);
    void AddScalable(SceneObject& object);
    void AddHideable(SceneObject& object);
    // Hides the scaler's own object and every hideable object (a battle starts).
    void TurnOff();

    void Awake() override;
    void FixedUpdate() override;

private:
    float CameraSize() const;
    static void SetUniformScale(SceneObject& object, float scale);
};
