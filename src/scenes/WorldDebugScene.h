// Debug views of the whole world map: every province in its starting owner's colour, the camera
// fitted to the map ("WorldDebug") or to one region with a flag on each province
// ("WorldDebugZoom", the region named by the preference "DEBUG_REGION", France by default).
#pragma once

class Engine;

namespace WorldDebugScene {
inline constexpr const char* Name = "WorldDebug";
inline constexpr const char* ZoomName = "WorldDebugZoom";
inline constexpr const char* RegionKey = "DEBUG_REGION";

void Build(Engine& engine);
void BuildZoom(Engine& engine);
}  // namespace WorldDebugScene
