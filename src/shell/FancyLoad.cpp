#include "shell/FancyLoad.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {
// An asynchronous load reports 0.9 once the scene is loaded and waits to be activated.
constexpr float c_loadedProgress = 0.9f;
}  // namespace

void FancyLoad::LoadScene(Engine& engine, const std::string& sceneName) {
    _asyncLoad = engine.Scenes().LoadSceneAsync(sceneName);
    _sceneToLoad = sceneName;
    if (_loadingScreen) _loadingScreen->SetActive(true);
}

float FancyLoad::LoadProcent() {
    const std::shared_ptr<AsyncLoad> load = _asyncLoad.lock();
    if (!load) return 0;
    return std::min(1.f, load->progress / c_loadedProgress);
}
