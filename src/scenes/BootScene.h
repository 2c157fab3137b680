// The boot scene, build index 0, where every run starts: it makes the ad manager and the
// seconds-since-last-ad counter that live for the whole run, the debug console's commands, the
// day report, the terms-of-use window and the loading screen, and moves on once the player has
// accepted the terms and the ad SDK is up.
#pragma once

class Engine;

namespace BootScene {
inline constexpr const char* Name = "Boot";
inline constexpr int BuildIndex = 0;

void Build(Engine& engine);
}  // namespace BootScene
