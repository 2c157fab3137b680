/*
 * Moves the arrow from StartPos towards EndPos by the curve, starting over once t has reached
 * timer, and ends the hint on a mouse release in a frame other than the one it was shown in.
 */
#include "battle/TutorialArrow.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/store/SaveStore.h"

void TutorialArrow::OnEnable() {
    _shownFrame = GetTime().frameCount;
}

void TutorialArrow::Update() {
    if (GetInput().GetMouseButtonUp(0) && GetTime().frameCount != _shownFrame) {
        GetObject().SetActive(false);
        GetEngine().Saves().SaveBool("TUTOR_FINISH", true);
        return;
    }
    const Vector2 along = StartPos + (EndPos - StartPos) * animationCurve(t);
    GetTransform().SetPosition({along.x, along.y + c_lift, 0});
    // The arrow's picture points up; it is turned towards the node to attack.
    const Vector2 way = EndPos - StartPos;
    // atan2 gives 90 degrees for a way straight up, so 90 is taken off: up gives 0, right gives
    // -90.
    GetTransform().SetAngle(std::atan2(way.y, way.x) * Mathf::Rad2Deg - 90);
    if (t < timer)
        t += GetTime().deltaTime;
    else
        t = 0;
}
