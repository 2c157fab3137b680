// A battle on a hand-made test area: eight provinces of the player, the world map's first two AI
// countries and unowned land, with a neighbour region beside them. The battle starts by itself
// one frame after the scene loads, so a headless run or a script can play it from the first frame.
#pragma once

class Engine;

namespace BattleTestScene {
inline constexpr const char* Name = "BattleTest";
// Out of the way of the game's scenes; opened by name.
inline constexpr int BuildIndex = 91;

void Build(Engine& engine);
}  // namespace BattleTestScene
