/*
 * Compares the level on each enable; a level equal to the threshold leaves the object on.
 */
#include "shell/DisableIfLowLevel.h"

#include "platform/core/SceneObject.h"
#include "worldmap/model/Level.h"

void DisableIfLowLevel::OnEnable() {
    if (Level::Current() < _minLevel) GetObject().SetActive(false);
}
