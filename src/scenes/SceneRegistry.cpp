/*
 * Hands the scene manager a builder for each of the game's scenes, under a name and a build index,
 * then sets up two things that work across scenes: the interface's tap sound and the scene timing
 * for analytics. The builders are passed as functions and not called here. The tap sound is made
 * by a listener on scene loads, so RegisterScenes has to run before the first load for that scene
 * to have it.
 */
#include "scenes/SceneRegistry.h"

#include <memory>
#include <string>

#include "analytics/AnalyticEventDispatcher.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AudioSource.h"
#include "platform/ui/TapSound.h"
#include "scenes/BalanceChartScene.h"
#include "scenes/BattleTestScene.h"
#include "scenes/BootScene.h"
#include "scenes/GameStartScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RegionsScene.h"
#include "scenes/TestScene.h"
#include "scenes/WorldDebugScene.h"
#include "shell/ShellSettings.h"

namespace {
// Out of the way of the game's scenes; opened by name.
constexpr int c_testSceneIndex = 90;
constexpr int c_worldDebugIndex = 92;
constexpr int c_worldDebugZoomIndex = 93;

// The interface's tap, made with the first scene and kept across loads: a press that loads the
// next scene is still heard to its end.
void KeepTapSound(Engine& engine) {
    // The listener outlives this function, so the Ref lives on the heap; copies of the lambda
    // share it, and what one call stores the next one sees.
    auto tap = std::make_shared<Ref<TapSound>>();
    engine.Scenes().OnSceneLoaded.AddListener([&engine, tap](const std::string&) {
        // Later loads stop here; without this check each load would add another tap object.
        if (*tap) return;
        std::string clip;
        try {
            clip = ShellSettings::Load().TapSound;
        } catch (const GameError& e) {
            // With no settings the clip name stays empty, but the object is still made, so the
            // error is logged on the first load and not again.
            Log::Error(std::string("Buttons press silently: ") + e.what());
        }
        Scene& scene = engine.GetScene();
        SceneObject& object = scene.CreateObject("Tap Sound");
        object.AddComponent<AudioSource>();
        *tap = &object.AddComponent<TapSound>();
        (*tap)->clip = clip;
        scene.DontDestroyOnLoad(object);
    });
}
}  // namespace

void RegisterScenes(Engine& engine) {
    SceneManager& scenes = engine.Scenes();
    scenes.Register(BootScene::Name, BootScene::BuildIndex, BootScene::Build);
    scenes.Register(GameStartScene::Name, GameStartScene::BuildIndex, GameStartScene::Build);
    scenes.Register(RegionsScene::Name, RegionsScene::BuildIndex, RegionsScene::Build);
    scenes.Register(MenuScene::Name, MenuScene::BuildIndex, MenuScene::Build);
    scenes.Register(GameplayScene::Name, GameplayScene::BuildIndex, GameplayScene::Build);
    // The index must not collide with another scene's; this one and the two world debug scenes
    // take theirs from the constants above.
    scenes.Register(TestScene::Name, c_testSceneIndex, TestScene::Build);
    scenes.Register(BattleTestScene::Name, BattleTestScene::BuildIndex, BattleTestScene::Build);
    scenes.Register(BalanceChartScene::Name, BalanceChartScene::BuildIndex,
                    BalanceChartScene::Build);
    scenes.Register(WorldDebugScene::Name, c_worldDebugIndex, WorldDebugScene::Build);
    scenes.Register(WorldDebugScene::ZoomName, c_worldDebugZoomIndex, WorldDebugScene::BuildZoom);
    KeepTapSound(engine);
    // A battle's reported length counts from its scene's load, the first scene's too.
    AnalyticEventDispatcher::TimeScenes(engine);
}
