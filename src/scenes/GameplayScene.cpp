#include "scenes/GameplayScene.h"

#include "ads/AdsWorkExistanceObserver.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/ShellSceneParts.h"
#include "shell/SceneForwarder.h"

namespace GameplayScene {
void Build(Engine& engine) {
    Scene& scene = engine.GetScene();
    ShellSceneParts::MakeCamera(scene);
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "GameplayCanvas");
    ShellSceneParts::MakeLoadingScreen(canvas);
    ShellSceneParts::MakeVersionLabel(canvas);
    canvas.Object().AddComponent<SceneForwarder>()._sceneToLoad = NextScene;
    // Made last, so a run without the ad manager goes to the boot scene rather than on.
    scene.CreateObject("AdsWorkExistance")
        .AddComponent<DrovaneGames::DrovaneAds::AdsWorkExistanceObserver>();
}
}  // namespace GameplayScene
