// Scene loads behind a loading screen: starts an asynchronous load and reports its progress for
// the screen's bar. One load runs at a time for the whole game.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"

class Engine;
class SceneObject;
struct AsyncLoad;

class FancyLoad {
public:
    // Shown when a load starts, if set; the scene builder sets it.
    static inline Ref<SceneObject> _loadingScreen;

    static void LoadScene(Engine& engine, const std::string& sceneName);
    // The load's progress scaled so that the end of loading reads 1; 0 while no load runs.
    static float LoadProcent();
    static const std::string& SceneToLoad() { return _sceneToLoad; }

private:
    static inline std::string _sceneToLoad;
    // Held by the scene manager while the load runs; expired once the scene is active.
    static inline std::weak_ptr<AsyncLoad> _asyncLoad;
};
