#include "shell/DisableIfLowLevel.h"

#include "battle/Level.h"
#include "platform/core/SceneObject.h"

void DisableIfLowLevel::OnEnable() {
    if (Level::Current() < _minLevel) GetObject().SetActive(false);
}
