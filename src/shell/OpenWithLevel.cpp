/*
 * Compares the level once, at start, and accepts an unset object.
 */
#include "shell/OpenWithLevel.h"

#include "platform/core/SceneObject.h"
#include "worldmap/model/Level.h"

void OpenWithLevel::Start() {
    if (Level::Current() == _levelToActive && _objectToActivate) _objectToActivate->SetActive(true);
}
