#include "scenes/SceneRegistry.h"

#include "analytics/AnalyticEventDispatcher.h"
#include "platform/core/Engine.h"
#include "scenes/BattleTestScene.h"
#include "scenes/BootScene.h"
#include "scenes/GameStartScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RegionsScene.h"
#include "scenes/TestScene.h"
#include "scenes/WorldDebugScene.h"

namespace {
// Out of the way of the game's scenes; opened by name.
constexpr int c_testSceneIndex = 90;
constexpr int c_worldDebugIndex = 92;
constexpr int c_worldDebugZoomIndex = 93;
}  // namespace

void RegisterScenes(Engine& engine) {
    SceneManager& scenes = engine.Scenes();
    scenes.Register(BootScene::Name, BootScene::BuildIndex, BootScene::Build);
    scenes.Register(GameStartScene::Name, GameStartScene::BuildIndex, GameStartScene::Build);
    scenes.Register(RegionsScene::Name, RegionsScene::BuildIndex, RegionsScene::Build);
    scenes.Register(MenuScene::Name, MenuScene::BuildIndex, MenuScene::Build);
    scenes.Register(GameplayScene::Name, GameplayScene::BuildIndex, GameplayScene::Build);
    scenes.Register(TestScene::Name, c_testSceneIndex, TestScene::Build);
    scenes.Register(BattleTestScene::Name, BattleTestScene::BuildIndex, BattleTestScene::Build);
    scenes.Register(WorldDebugScene::Name, c_worldDebugIndex, WorldDebugScene::Build);
    scenes.Register(WorldDebugScene::ZoomName, c_worldDebugZoomIndex, WorldDebugScene::BuildZoom);
    // A battle's reported length counts from its scene's load, the first scene's too.
    AnalyticEventDispatcher::TimeScenes(engine);
}
