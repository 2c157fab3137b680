#include "shell/OpenWithLevel.h"

#include "battle/Level.h"
#include "platform/core/SceneObject.h"

void OpenWithLevel::Start() {
    if (Level::Current() == _levelToActive && _objectToActivate) _objectToActivate->SetActive(true);
}
