/*
 * Both restart calls meet in MarkAndReload, which loads the active scene again by its name.
 */
#include "shell/RestartScene.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/WorldMapKeys.h"

void RestartScene::CallRestartScene() {
    if (_loadingScreen) _loadingScreen->SetActive(true);
    MarkAndReload(GetEngine());
}

void RestartScene::CallLoadingScreen() {
    if (Instance && Instance->_loadingScreen) Instance->_loadingScreen->SetActive(true);
}

void RestartScene::CallRestartSceneStatic() {
    // Without an instance the current engine serves, so this call works in a scene that has no
    // RestartScene.
    MarkAndReload(Instance ? Instance->GetEngine() : Engine::Current());
}

void RestartScene::MarkAndReload(Engine& engine) {
    // Saved before the load is asked for, so the reloaded scene can find the mark.
    engine.Saves().SaveBool(WorldMapKeys::WasRestart, true);
    engine.Scenes().LoadScene(engine.Scenes().ActiveName());
}
