// A battle on a hand-made test area: eight provinces of the player, two AI countries and unowned
// land, with a neighbour region beside them. The battle starts by itself one frame after the
// scene loads, so a headless run or a script can play it from the first frame.
#pragma once

class Engine;

namespace BattleTestScene {
inline constexpr const char* Name = "BattleTest";

void Build(Engine& engine);
}  // namespace BattleTestScene
