// The templates of the battle: a node (body with hat and face, markers, count label, collider on
// the node layer), a unit (flag ball with a trigger collider and a body) and an aiming line.
#pragma once

#include "battle/BattleSceneSettings.h"
#include "platform/core/Scene.h"

namespace BattleTemplates {
ObjectTemplate Node(const BattleSceneSettings& settings);
ObjectTemplate Unit(const BattleSceneSettings& settings);
ObjectTemplate Arrow(const BattleSceneSettings& settings);
}  // namespace BattleTemplates
