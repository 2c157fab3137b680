// The templates of the battle: a node (body with hat and face, markers, count label, collider on
// the node layer, voice), a unit (flag ball with a trigger collider and a body) and an aiming
// line; and the animator every ball of the game moves with.
#pragma once

#include "battle/BattleSceneSettings.h"
#include "platform/core/Scene.h"

class Animator;

namespace BattleTemplates {
// The animation controllers of the tween table that balls and units move with.
inline constexpr char c_ballController[] = "Ball";
inline constexpr char c_unitController[] = "Unit";

// An animator on the ball's object, played with the balls' controller.
Animator& AddBallAnimator(SceneObject& object);
ObjectTemplate Node(const BattleSceneSettings& settings);
ObjectTemplate Unit(const BattleSceneSettings& settings);
ObjectTemplate Arrow(const BattleSceneSettings& settings);
}  // namespace BattleTemplates
