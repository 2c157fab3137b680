// Reloads the scene it lives in, marking the load as a restart ("WAS_RESTART") so the world map
// skips its opening camera zoom. One per scene; the latest is the global instance.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Engine;
class SceneObject;

class RestartScene final : public Component {
public:
    static inline Ref<RestartScene> Instance;

    // Set in the scene: the overlay shown while the scene reloads.
    Ref<SceneObject> _loadingScreen;

    // Shows the loading screen, then marks and reloads the scene.
    void CallRestartScene();
    // Shows the instance's loading screen.
    static void CallLoadingScreen();
    // Marks and reloads the running scene, without the loading screen.
    static void CallRestartSceneStatic();

private:
    void Awake() override { Instance = this; }
    static void MarkAndReload(Engine& engine);
};
