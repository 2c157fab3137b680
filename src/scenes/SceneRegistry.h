// The one place that tells the engine which scene builders the game has and their build
// indices; the boot scene is build index 0.
#pragma once

class Engine;

void RegisterScenes(Engine& engine);
