/*
 * Checks once, at start; reaching exactly the given level is enough.
 */
#include "shell/OpenOnSomeLevel.h"

#include "platform/core/SceneObject.h"
#include "worldmap/model/Level.h"

void OpenOnSomeLevel::Start() {
    if (Level::Current() < _openWithLevel) GetObject().SetActive(false);
}
