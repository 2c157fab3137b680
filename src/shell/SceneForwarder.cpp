/*
 * Hands the configured scene name to FancyLoad as soon as it starts.
 */
#include "shell/SceneForwarder.h"

#include "shell/FancyLoad.h"

void SceneForwarder::Start() {
    FancyLoad::LoadScene(GetEngine(), _sceneToLoad);
}
