// The "Menu" scene: the settings menu (music, voices, vibration, map colouring, the progress
// resets, unlock-all) over the two map presentations, and the way into the game.
#pragma once

class Engine;

namespace MenuScene {
inline constexpr const char* Name = "Menu";
inline constexpr int BuildIndex = 3;

void Build(Engine& engine);
}  // namespace MenuScene
