#include "worldmap/CamIn.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

void CamIn::Start() {
    if (!cam) cam = Camera::Main(GetEngine());
    if (cam) cam->orthographicSize = startSize;
}

void CamIn::Update() {
    if (cam) cam->orthographicSize = animationCurve.Evaluate(t) * size;
    // The frame that reaches the end still shows the curve's last value.
    if (t >= time) GetEngine().GetScene().Destroy(*this);
    t += GetTime().deltaTime;
}
