// The "Gameplay" scene the menu's play button opens: the loading screen on the way into the
// world map.
#pragma once

class Engine;

namespace GameplayScene {
inline constexpr const char* Name = "Gameplay";
inline constexpr int BuildIndex = 4;
// Where the game is played.
inline constexpr const char* NextScene = "Regions";

void Build(Engine& engine);
}  // namespace GameplayScene
