// An arrow at the edge of the screen that points at a place of the map while that place is off
// screen; a tap on it takes the camera there. Lives on the user interface, and follows the camera
// at every physics step.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Camera;
class RectTransform;
class SceneObject;

class MapMarker : public Component {
public:
    // Canvas reference pixels, which the viewport offsets are scaled to.
    static constexpr Vector2 c_canvasSize{1080, 1920};

    // Set in the scene.
    Ref<RectTransform> _rectTransform;  // the element moved along the screen edge
    Ref<SceneObject> _displayObject;    // the visible part
    Ref<SceneObject> _rotator;          // turned to point at the place
    float MaxOffsetX = 0.42f;           // how far from the screen centre it may go, viewport units
    float MaxOffsetY = 0.45f;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData& data) override;

    // The map point it points at.
    Vector3 Point() const { return _point; }

protected:
    virtual void Init() {}
    // The place is on screen (the screen's edge included).
    virtual void OnCloseDistance();
    virtual void OnFarDistance();

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    Vector3 _point;  // its own position when created
    Ref<Camera> _camera;

private:
    void PointAt(Vector3 offset);

    Vector3 _pointOnCamera;  // viewport offset of the place from the screen centre
    Vector3 _rawPoint;       // viewport position of the place
    Vector2 _target;         // where the element is heading, canvas pixels from the centre
};
