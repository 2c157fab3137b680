#include "scenes/SceneRegistry.h"

#include "platform/core/Engine.h"
#include "scenes/TestScene.h"

void RegisterScenes(Engine& engine) {
    engine.Scenes().Register(TestScene::Name, 0, TestScene::Build);
}
