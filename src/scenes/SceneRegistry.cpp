#include "scenes/SceneRegistry.h"

#include "platform/core/Engine.h"
#include "scenes/TestScene.h"
#include "scenes/WorldDebugScene.h"

void RegisterScenes(Engine& engine) {
    engine.Scenes().Register(TestScene::Name, 0, TestScene::Build);
    engine.Scenes().Register(WorldDebugScene::Name, 92, WorldDebugScene::Build);
    engine.Scenes().Register(WorldDebugScene::ZoomName, 93, WorldDebugScene::BuildZoom);
}
